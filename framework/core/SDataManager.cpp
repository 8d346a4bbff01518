/*
 * Moves typed options between memory and the preferences store as Base64 over JSON. Registering an
 * option loads it at once; once dirty, it waits while Update counts up to its interval, then its
 * text is written and the flush flag raised. Update flushes last, so its own save is flushed in
 * the same call. The option list and flush state are static, and an engine reset clears them along
 * with the instance.
 */
#include "framework/core/SDataManager.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "framework/core/Base64Text.h"
#include "framework/core/SPlayer.h"
#include "framework/util/DemangledName.h"
#include "framework/util/Util.h"

namespace {
std::unique_ptr<SDataManager>& holder() {
  static std::unique_ptr<SDataManager> s;
  return s;
}
}  // namespace

void ISDataOption::SaveNow() { SDataManager::SaveDataNow(*this); }

void SDataManager::EnsureResetHook() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // Clearing the list destroys the options, so pointers obtained from AddOption or GetOption end
  // here.
  eng::Engine::addResetHook([] {
    holder().reset();
    _options.clear();
    _needFlushData = false;
    _flushCount = 0;
  });
}

SDataManager& SDataManager::instance() {
  EnsureResetHook();
  auto& s = holder();
  if (!s) s = std::make_unique<SDataManager>();
  return *s;
}

void SDataManager::NeedFlushData() {
  EnsureResetHook();
  _needFlushData = true;
}

void SDataManager::Update() {
  const float dt = eng::Time::unscaledDeltaTime();
  for (auto& option : _options) {
    if (!option->isDirty) continue;
    option->savePassTime += dt;
    if (option->saveInterval <= option->savePassTime) {
      option->savePassTime = 0;
      // Cleared before saving, so a SetDirty raised during serialisation survives for a later
      // save.
      option->isDirty = false;
      const auto started = std::chrono::steady_clock::now();
      SaveData(*option);
      if (Util::IsLog) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        Util::LogDebug("save", option->name, ms);
      }
      // Options behind the saved one gain no time this frame. If two are due, the second saves on
      // the next step.
      break;
    }
  }
  if (_needFlushData) {
    _needFlushData = false;
    ++_flushCount;
    eng::Prefs::Save();
  }
}

void SDataManager::SaveData(ISDataOption& option) {
  eng::Prefs::SetString(option.name, Base64Text::encode(option.ToJson()));
  NeedFlushData();
}

void SDataManager::SaveDataNow(ISDataOption& option) {
  if (!option.isDirty) return;
  option.isDirty = false;
  option.savePassTime = 0;
  SaveData(option);
}

void SDataManager::LoadData(ISDataOption& option) {
  const std::string text = eng::Prefs::GetString(option.name);
  if (text.empty()) {
    option.ResetObject();
    return;
  }
  // A failed FromJson leaves the object as it was, so the reset is needed to reach defaults. The
  // stored text is not rewritten here.
  if (std::string error; !option.FromJson(Base64Text::decode(text), error)) {
    eng::Log::error("Stored option " + option.name + ": " + error + "; using its defaults");
    option.ResetObject();
  }
}

void SDataManager::LoadAllData() {
  for (auto& option : _options) LoadData(*option);
}

void SDataManager::SaveAllDataNow() {
  for (auto& option : _options) SaveDataNow(*option);
}

void SDataManager::SaveAllDataOnFrame() {
  for (auto& option : _options)
    if (option->isDirty) option->savePassTime = option->saveInterval;
}

void SDataManager::Register(std::unique_ptr<ISDataOption> option) {
  EnsureResetHook();
  // Taken before the move empties the pointer. The option stays at its heap address when the list
  // grows.
  ISDataOption& added = *option;
  _options.push_back(std::move(option));
  instance().LoadData(added);
}

// Read only when GetOption creates an option; later changes of the flag do not rename it.
std::string SDataManager::OptionKeyPrefix() { return SPlayer::IsEmptyPackage ? PlaceSaveKey : SaveKey; }

// This name is part of the stored key, so renaming T makes GetOption look under a different
// record.
std::string SDataManager::FullTypeName(const std::type_info& type) { return DemangledName(type); }
