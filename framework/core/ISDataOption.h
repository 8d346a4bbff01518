#pragma once
// One typed option record of the settings store, kept as one stored text under `name`; saved a
// while after it becomes dirty, or at once.
#include <any>
#include <string>
#include <typeindex>

class ISDataOption {
 public:
  virtual ~ISDataOption() = default;

  bool isDirty = false;
  float saveInterval = 10;  // seconds from first seen dirty to the save
  float savePassTime = 0;
  std::string name;  // the settings key
  std::type_index dataType = typeid(void);

  // The option's object. Writing a value of another type than `dataType` is refused (false).
  virtual std::any storeObject() const = 0;
  virtual bool storeObject(const std::any& value) = 0;
  // The object as JSON text, and back; false (object unchanged, the reason in `error`) on a text
  // that does not parse or does not fit the type.
  virtual std::string ToJson() const = 0;
  virtual bool FromJson(const std::string& json, std::string& error) = 0;
  // A fresh object made with the type's default constructor.
  virtual void ResetObject() = 0;

  // Marks the option for saving; with `saveOnUpdate` it saves on the next frame step.
  void SetDirty(bool saveOnUpdate = false) {
    isDirty = true;
    if (saveOnUpdate) savePassTime = saveInterval;
  }
  // Saves now if dirty.
  void SaveNow();
};
