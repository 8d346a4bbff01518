#pragma once
// A named state switch of a container: a list of page names and the selected one.
#include <string>
#include <string_view>
#include <vector>

namespace eng::pkgui {

class UIController {
 public:
  UIController(std::string name, std::vector<std::string> pages) : name(std::move(name)), pages_(std::move(pages)) {}

  std::string name;
  const std::vector<std::string>& pages() const { return pages_; }
  bool HasPage(std::string_view page) const;
  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);
  // "" when no page is selected.
  std::string selectedPage() const;
  // Selects the page of that name; an unknown name changes nothing.
  void setSelectedPage(std::string_view page);

 private:
  std::vector<std::string> pages_;
  int selected_ = 0;
};

}  // namespace eng::pkgui
