#pragma once
// A class's name without namespace or template arguments ("LoginDialog"), read from the compiler's
// own spelling of the type at compile time, so no run-time type information is needed.
#include <string_view>

namespace short_type_name_detail {
template <class T>
constexpr std::string_view prettyTypeSignature() {
  return __PRETTY_FUNCTION__;
}

constexpr std::string_view shortNameFromSignature(std::string_view sig) {
  // GCC: "... [with T = ns::Foo; std::string_view = ...]"; Clang: "... [T = ns::Foo]".
  const auto start = sig.find("T = ");
  if (start == std::string_view::npos) return sig;
  std::string_view name = sig.substr(start + 4);
  name = name.substr(0, name.find_first_of(";]"));
  // Template arguments may hold "::" of their own: cut them before looking for the namespace.
  name = name.substr(0, name.find('<'));
  if (const auto colons = name.rfind("::"); colons != std::string_view::npos) name = name.substr(colons + 2);
  return name;
}
}  // namespace short_type_name_detail

template <class T>
constexpr std::string_view ShortTypeName() {
  return short_type_name_detail::shortNameFromSignature(short_type_name_detail::prettyTypeSignature<T>());
}
