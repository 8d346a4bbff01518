/*
 * Keeps the template apart from the shown text, so FlushVars can rebuild the text from the same
 * markers as often as variables change; SetVar alone leaves the shown text as it was.
 */
#include "engine/pkgui/UITextField.h"

namespace eng::pkgui {

void UITextField::setText(std::string value) {
  template_ = std::move(value);
  FlushVars();
}

void UITextField::SetVar(std::string_view name, std::string value) { vars_[std::string(name)] = std::move(value); }

void UITextField::FlushVars() {
  // "{key}" or "{key=default}": the variable's value, else the default (or the marker unchanged).
  std::string out;
  std::size_t i = 0;
  while (i < template_.size()) {
    const std::size_t open = template_.find('{', i);
    if (open == std::string::npos) break;
    const std::size_t close = template_.find('}', open);
    if (close == std::string::npos) break;
    out.append(template_, i, open - i);
    const std::string_view inner(template_.data() + open + 1, close - open - 1);
    const std::size_t eq = inner.find('=');
    const std::string_view key = inner.substr(0, eq);
    // With name unset, "Hi {name=Bob}" gives "Hi Bob"; with name set to Ann, "Hi Ann". A value
    // goes straight to the output, so braces in it are not expanded.
    if (const auto it = vars_.find(key); it != vars_.end()) out += it->second;
    else if (eq != std::string_view::npos) out += inner.substr(eq + 1);
    else out.append(template_, open, close - open + 1);
    i = close + 1;
  }
  out.append(template_, i, std::string::npos);
  text_ = std::move(out);
}

}  // namespace eng::pkgui
