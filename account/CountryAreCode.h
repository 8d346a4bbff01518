#pragma once
// The telephone dialling codes that the phone fields offer, digits only, in ascending order.
#include <string>
#include <vector>

class CountryAreCode {
 public:
  static const std::vector<std::string>& List();
};
