#pragma once
// The settings store's frame driver: typed options saved with a delay (at most one per frame),
// and the flush flag: whoever writes a setting that should reach the disk soon calls
// NeedFlushData(), and the next frame step flushes the store once, however many asked.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/core/ISDataOption.h"
#include "framework/core/SDataOption.h"

class SDataManager {
 public:
  static inline const std::string SaveKey = "__Option_";
  static inline const std::string PlaceSaveKey = "__PlaceOption_";

  static SDataManager& instance();

  void CheckInit() { _isInit = true; }
  bool isInit() const { return _isInit; }
  // Frame step, after the game clock's: advances the dirty options and saves the first one that
  // is due (only one per frame), then flushes the store if a save asked for it.
  void Update();

  static void NeedFlushData();
  static bool needFlushData() { return _needFlushData; }
  // How often the frame step has flushed the store since the engine started (diagnostics).
  static int FlushCount() { return _flushCount; }

  // Creates, registers and loads an option of type T under `name`.
  template <class T> static SDataOption<T>* AddOption(std::string name) {
    auto option = std::make_unique<SDataOption<T>>(std::move(name));
    SDataOption<T>* raw = option.get();
    Register(std::move(option));
    return raw;
  }
  // The registered option of exactly type T, else a new one under the prefix + T's full name.
  template <class T> static SDataOption<T>* GetOption() {
    for (auto& option : _options)
      if (option->dataType == typeid(T)) return static_cast<SDataOption<T>*>(option.get());
    return AddOption<T>(OptionKeyPrefix() + FullTypeName(typeid(T)));
  }

  // Writes the option's Base64 text to the store and asks for a flush.
  static void SaveData(ISDataOption& option);
  // If dirty: clean it and save it now.
  static void SaveDataNow(ISDataOption& option);
  // Reads the option; an absent, empty or unreadable text gives a fresh default object.
  void LoadData(ISDataOption& option);
  void LoadAllData();
  // Saves every dirty option now, in order; does not flush the store itself.
  void SaveAllDataNow();
  // Makes every dirty option due, so they save on the next frames, one per frame.
  void SaveAllDataOnFrame();

  static const std::vector<std::unique_ptr<ISDataOption>>& options() { return _options; }

 private:
  static void Register(std::unique_ptr<ISDataOption> option);
  static std::string OptionKeyPrefix();
  static std::string FullTypeName(const std::type_info& type);
  static void EnsureResetHook();

  static inline std::vector<std::unique_ptr<ISDataOption>> _options;
  static inline bool _needFlushData = false;
  static inline int _flushCount = 0;
  bool _isInit = false;
};
