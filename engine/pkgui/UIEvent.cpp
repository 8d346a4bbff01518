/*
 * Keeps handlers in the order added and lets them change the list while it is being called.
 * Removal marks an entry dead, and dead entries are erased once no call is running, so the indices
 * of an outer call stay put.
 */
#include "engine/pkgui/UIEvent.h"

#include <algorithm>

namespace eng::pkgui {

void UIEventListener::Add(const void* key, Handler handler) {
  if (Has(key)) return;
  handlers_.push_back({key, std::move(handler), true});
}

const void* UIEventListener::Add(Handler handler) {
  // The address of this byte is the key; the listener keeps the byte, so no later key can get the
  // same address.
  ownKeys_.push_back(std::make_unique<char>(0));
  const void* key = ownKeys_.back().get();
  handlers_.push_back({key, std::move(handler), true});
  return key;
}

void UIEventListener::Remove(const void* key) {
  for (auto& e : handlers_)
    if (e.key == key) e.live = false;
  if (calling_ == 0) std::erase_if(handlers_, [](const Entry& e) { return !e.live; });
}

bool UIEventListener::Has(const void* key) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.live && e.key == key; });
}

bool UIEventListener::isEmpty() const { return count() == 0; }

std::size_t UIEventListener::count() const {
  return static_cast<std::size_t>(std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.live; }));
}

void UIEventListener::Call(UIEventContext& context) {
  ++calling_;
  // Handlers added during this call lie beyond this count and wait for the next one.
  const std::size_t n = handlers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!handlers_[i].live) continue;
    auto fn = handlers_[i].fn;  // the handler may remove itself or add others
    fn(context);
  }
  if (--calling_ == 0) std::erase_if(handlers_, [](const Entry& e) { return !e.live; });
}

}  // namespace eng::pkgui
