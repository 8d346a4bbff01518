#pragma once
// A cached child-by-name view of a packaged-UI object tree: tree["panel"]["title"].text. A list's
// children may also be named by their index ("3" is the fourth).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/pkgui/UIWidgets.h"
#include "framework/tween/tw.h"

class SNameTree {
 public:
  using UIObject = eng::pkgui::UIObject;

  explicit SNameTree(UIObject* owner = nullptr) : _owner(owner) {}

  UIObject* owner() const { return _owner.get(); }
  // A different owner drops the cached children.
  void setOwner(UIObject* owner);
  // The child tree; none (after an error line) when the owner is not a container.
  SNameTree* operator[](std::string_view name);

  UIObject* asObject() const { return owner(); }
  eng::pkgui::UIImage* asImage() const { return as<eng::pkgui::UIImage>(); }
  eng::pkgui::UIContainer* asCom() const { return as<eng::pkgui::UIContainer>(); }
  eng::pkgui::UIButton* asButton() const { return as<eng::pkgui::UIButton>(); }
  eng::pkgui::UILabel* asLabel() const { return as<eng::pkgui::UILabel>(); }
  eng::pkgui::UIProgressBar* asProgress() const { return as<eng::pkgui::UIProgressBar>(); }
  eng::pkgui::UISlider* asSlider() const { return as<eng::pkgui::UISlider>(); }
  eng::pkgui::UIComboBox* asComboBox() const { return as<eng::pkgui::UIComboBox>(); }
  eng::pkgui::UITextField* asTextField() const { return as<eng::pkgui::UITextField>(); }
  eng::pkgui::UIRichTextField* asRichTextField() const { return as<eng::pkgui::UIRichTextField>(); }
  eng::pkgui::UITextInput* asTextInput() const { return as<eng::pkgui::UITextInput>(); }
  eng::pkgui::UILoader* asLoader() const { return as<eng::pkgui::UILoader>(); }
  eng::pkgui::UILoader3D* asLoader3D() const { return as<eng::pkgui::UILoader3D>(); }
  eng::pkgui::UIList* asList() const { return as<eng::pkgui::UIList>(); }
  eng::pkgui::UIGraph* asGraph() const { return as<eng::pkgui::UIGraph>(); }
  eng::pkgui::UIGroup* asGroup() const { return as<eng::pkgui::UIGroup>(); }
  eng::pkgui::UIMovieClip* asMovieClip() const { return as<eng::pkgui::UIMovieClip>(); }
  eng::pkgui::UITree* asTree() const { return as<eng::pkgui::UITree>(); }
  // The tree node the owner stands for: the owner when it is a tree.
  eng::pkgui::UITree* treeNode() const { return asTree(); }

  std::string text() const;
  void setText(std::string value);
  bool visible() const;
  void setVisible(bool v);
  bool touchable() const;
  void setTouchable(bool v);
  bool grayed() const;
  void setGrayed(bool v);
  std::string icon() const;
  void setIcon(std::string url);

  // Forward to the tween layer for the owner; nothing without one.
  eng::TweenPtr RunTween(const tw::Action& tween);
  eng::TweenPtr RunTweenX(const tw::Action& tween);
  void StopAllTween();

 private:
  template <class T> T* as() const { return dynamic_cast<T*>(owner()); }
  eng::Ref<UIObject> _owner;
  std::map<std::string, std::unique_ptr<SNameTree>, std::less<>> _children;
};
