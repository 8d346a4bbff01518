#pragma once
// A container of listeners that an owner can leave in one call, whatever it registered.

class ISRemoveAbleContainer {
 public:
  virtual ~ISRemoveAbleContainer() = default;
  // Drops every listener registered under the owner key; an unknown owner: nothing.
  virtual void Remove(const void* objKey) = 0;
};
