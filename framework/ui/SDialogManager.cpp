/*
 * Keeps the dialog registry, the template cache and the listeners behind one lazily made instance.
 * A dialog calls back here while opening and while finishing its close, and both calls end in an
 * event carrying its runtime class. An opened dialog stays registered until its close finishes or
 * Clear forgets it.
 */
#include "framework/ui/SDialogManager.h"

#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "framework/ui/HideGo.h"

namespace {
// A function-local static is built on the first call, so access works whatever order static
// initialisers run in.
std::unique_ptr<SDialogManager>& s_instance() {
  static std::unique_ptr<SDialogManager> instance;
  return instance;
}

const bool g_resetHook = [] {
  eng::Engine::addResetHook([] { s_instance().reset(); });
  return true;
}();
}  // namespace

void SDialogManager::Listener::OnDialogOpen(const void* objKey, DialogCallback callback) {
  _items.Add(objKey, EventType::OnDialogOpen, std::move(callback));
}

void SDialogManager::Listener::OnDialogClose(const void* objKey, DialogCallback callback) {
  _items.Add(objKey, EventType::OnDialogClose, std::move(callback));
}

void SDialogManager::Listener::Remove(const void* objKey) { _items.Remove(objKey); }

void SDialogManager::Listener::EmitEvent(EventType eventType, std::type_index dialogType) {
  for (const DialogCallback& callback : _items[eventType]) callback(dialogType);
}

SDialogManager& SDialogManager::instance() {
  auto& instance = s_instance();
  if (!instance) instance = std::make_unique<SDialogManager>();
  return *instance;
}

void SDialogManager::CloseAllDialog() {
  std::vector<std::shared_ptr<SDialog>> snapshot;
  for (auto& [key, dialog] : _dialogs) snapshot.push_back(dialog);
  for (auto& dialog : snapshot)
    if (dialog->isOpen()) dialog->Close();
}

// OnClose and OnExit are not called here and no event is raised. A dialog waiting on the default
// close animation survives through its timer's handle and still finishes later.
void SDialogManager::Clear() { _dialogs.clear(); }

const eng::Template* SDialogManager::GetDialogPrefab(std::string_view path) {
  if (auto it = _dialogsObj.find(path); it != _dialogsObj.end()) return it->second.get();
  std::string error;
  const eng::Template* loaded = eng::Resources::loadTemplate("Prefab/" + std::string(path), error);
  if (!loaded) {
    eng::Log::error(std::string(path) + " prefab doesn't exist");
    if (!error.starts_with("missing")) eng::Log::warning(error);  // present but unreadable: say why
    return nullptr;
  }
  // A copy of our own: the resource cache may be emptied while the process keeps its pages.
  auto kept = std::make_shared<const eng::Template>(*loaded);
  // Taken before the move empties kept; the cache entry then keeps the template alive for the
  // returned pointer.
  const eng::Template* result = kept.get();
  _dialogsObj.emplace(std::string(path), std::move(kept));
  return result;
}

void SDialogManager::OnDialogOpen(SDialog& dialog) {
  if (HideGo* hide = HideGo::Instance.get()) hide->Hide();
  _listener.EmitEvent(EventType::OnDialogOpen, std::type_index(typeid(dialog)));
}

void SDialogManager::OnDialogClose(SDialog& dialog) {
  // The address is compared too: after Clear a new dialog may hold the same name, and the late
  // close of the old one must not unregister it.
  if (auto it = _dialogs.find(dialog.name); it != _dialogs.end() && it->second.get() == &dialog) {
    // The entry is dropped before the event, so listeners already see the dialog gone; the
    // caller keeps the dialog alive until it has finished.
    _dialogs.erase(it);
  }
  _listener.EmitEvent(EventType::OnDialogClose, std::type_index(typeid(dialog)));
}
