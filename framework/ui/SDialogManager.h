#pragma once
// Opens dialogs by class, keeps at most one instance of each class (open, or still playing its
// close animation), caches the loaded page templates for the process and raises open and close
// events with the dialog's class.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "framework/core/ISRemoveAbleContainer.h"
#include "framework/core/SLockList.h"
#include "framework/ui/SDialog.h"
#include "framework/ui/ShortTypeName.h"

class SDialogManager {
 public:
  enum class EventType { OnDialogOpen = 0, OnDialogClose = 1 };
  using DialogCallback = std::function<void(std::type_index dialogType)>;

  // Open and close listeners under owner keys; each receives the dialog's class.
  class Listener : public ISRemoveAbleContainer {
   public:
    void OnDialogOpen(const void* objKey, DialogCallback callback);
    void OnDialogClose(const void* objKey, DialogCallback callback);
    void Remove(const void* objKey) override;
    void EmitEvent(EventType eventType, std::type_index dialogType);

   private:
    SLockList<EventType, DialogCallback> _items;
  };

  // The one manager, created on first use (and dropped when the engine resets between tests).
  static SDialogManager& instance();
  static Listener& listener() { return instance()._listener; }

  // Opens the dialog of class T, creating and registering it first when none is registered;
  // returns it (null only when another class of the same short name is registered). Opening a dialog that is already open does nothing but return it.
  template <class T>
  std::shared_ptr<T> OpenDialog(std::vector<std::any> args = {});
  template <class T, class A0, class... A>
    requires(!std::is_same_v<std::decay_t<A0>, std::vector<std::any>>)
  std::shared_ptr<T> OpenDialog(A0&& arg0, A&&... args) {
    return OpenDialog<T>(std::vector<std::any>{toAny(std::forward<A0>(arg0)), toAny(std::forward<A>(args))...});
  }
  // Closes the dialog of class T if it is registered and open (not while it is closing).
  template <class T>
  void CloseDialog() {
    if (auto d = GetDialog<T>(); d && d->isOpen()) d->Close();
  }
  // The registered dialog of class T (open or closing), or null.
  template <class T>
  std::shared_ptr<T> GetDialog() const {
    auto it = _dialogs.find(ShortTypeName<T>());
    return it == _dialogs.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
  }
  template <class T>
  bool HasDialog() const {
    return GetDialog<T>() != nullptr;
  }

  // Closes every registered open dialog (over a snapshot: closing may unregister at once).
  void CloseAllDialog();
  // Forgets every registered dialog without closing it.
  void Clear();
  int dialogCount() const { return static_cast<int>(_dialogs.size()); }
  // A dialog is registered (also while one plays its close animation).
  bool hasAnyDialog() const { return !_dialogs.empty(); }

  // The page template "Prefab/" + `path`, cached for the process; null after logging
  // `path` + " prefab doesn't exist" when there is none (nothing is cached then).
  const eng::Template* GetDialogPrefab(std::string_view path);

  // Called by SDialog: hides the hide group and raises OnDialogOpen.
  void OnDialogOpen(SDialog& dialog);
  // Called by SDialog: unregisters the dialog (if it is still the one registered under its name)
  // and raises OnDialogClose.
  void OnDialogClose(SDialog& dialog);

 private:
  // Text literals travel as std::string and parameterless callables as std::function<void()>, so
  // a dialog reads each kind of argument with one any_cast whatever the caller passed.
  template <class X>
  static std::any toAny(X&& x) {
    using D = std::decay_t<X>;
    if constexpr (std::is_convertible_v<X, const char*> && !std::is_null_pointer_v<D>)
      return std::any(std::string(x));
    else if constexpr (std::is_invocable_r_v<void, D&> && !std::is_same_v<D, std::function<void()>> &&
                       !std::is_pointer_v<D>)
      return std::any(std::function<void()>(std::forward<X>(x)));
    else
      return std::any(std::forward<X>(x));
  }

  std::map<std::string, std::shared_ptr<SDialog>, std::less<>> _dialogs;
  std::map<std::string, std::shared_ptr<const eng::Template>, std::less<>> _dialogsObj;
  Listener _listener;
};

template <class T>
std::shared_ptr<T> SDialogManager::OpenDialog(std::vector<std::any> args) {
  static_assert(std::is_base_of_v<SDialog, T>, "dialogs derive from SDialog");
  const std::string key(ShortTypeName<T>());
  auto it = _dialogs.find(key);
  if (it == _dialogs.end()) {
    auto dialog = std::make_shared<T>();
    dialog->name = key;
    it = _dialogs.emplace(key, std::move(dialog)).first;
  }
  // A shared handle: the dialog stays valid for the caller even if it closes while opening.
  std::shared_ptr<T> dialog = std::dynamic_pointer_cast<T>(it->second);
  if (!dialog) {
    eng::Log::error("SDialogManager: another dialog class is registered as " + key);
    return nullptr;
  }
  dialog->Open(args);
  return dialog;
}
