#include "sdk/bridge/AndroidClass.h"

#include "engine/java/JavaInterop.h"
#include "engine/java/JavaVm.h"
#include "sdk/bridge/SdkConst.h"
#include "sdk/bridge/SdkLog.h"

namespace {
using ojson = nlohmann::ordered_json;

std::string member(const ojson& o, const std::string& name) {
  auto it = o.find(name);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

struct Side {
  std::string *on, *do_, *is, *jump, *set, *getInt, *getString, *getLong, *getFloat, *getDouble, *getObject;
};

void readSide(const ojson& o, std::string& clazz, const Side& s) {
  clazz = member(o, "clazz");
  *s.on = member(o, SdkConst::METHOD_ON);
  *s.do_ = member(o, SdkConst::METHOD_DO);
  *s.is = member(o, SdkConst::METHOD_IS);
  *s.jump = member(o, SdkConst::METHOD_JUMP);
  *s.set = member(o, SdkConst::METHOD_SET);
  *s.getInt = member(o, SdkConst::METHOD_GET_INT);
  *s.getString = member(o, SdkConst::METHOD_GET_STRING);
  *s.getLong = member(o, SdkConst::METHOD_GET_LONG);
  *s.getFloat = member(o, SdkConst::METHOD_GET_FLOAT);
  *s.getDouble = member(o, SdkConst::METHOD_GET_DOUBLE);
  *s.getObject = member(o, SdkConst::METHOD_GET_OBJECT);
}
}  // namespace

bool AndroidClass::build() {
  Clear();  // every read starts afresh: nothing of an earlier description survives
  if (!eng::JavaVm::Running()) {
    SdkLog::LogError(true, "AndroidClass: no Java VM: ", eng::JavaVm::UnavailableReason());
    return false;
  }
  eng::JavaResult activity = eng::JavaInterop::GetStatic(eng::JavaInterop::kPlayerClass, "currentActivity");
  if (!activity.ok) {
    SdkLog::LogError(true, "AndroidClass: the current activity cannot be read: ", activity.error);
    return false;
  }
  std::string text = "null";
  if (!std::holds_alternative<std::monostate>(activity.value)) {
    eng::JavaResult description = eng::JavaInterop::Call(eng::JavaInterop::Box(activity.value), "toString", {});
    if (!description.ok) {
      SdkLog::LogError(true, "AndroidClass: the activity's description cannot be read: ", description.error);
      return false;
    }
    if (auto* s = std::get_if<std::string>(&description.value)) text = *s;
  }
  _jsonString = text;
  ojson parsed = ojson::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    SdkLog::LogError(true, "AndroidClass: the self-description is not a JSON object");
    return false;
  }
  jObject = parsed;
  auto bridge = parsed.find("bridge");
  auto lane = parsed.find("ILane");
  if (bridge == parsed.end() || !bridge->is_object() || lane == parsed.end() || !lane->is_object()) {
    SdkLog::LogError(true, "AndroidClass: the self-description lacks its \"bridge\" or \"ILane\" object");
    return false;
  }
  readSide(*bridge, _BridgeClass,
           {&_BridgeOnMethod, &_BridgeDoMethod, &_BridgeIsMethod, &_BridgeJumpMethod, &_BridgeSetMethod,
            &_BridgeGetIntMethod, &_BridgeGetStringMethod, &_BridgeGetLongMethod, &_BridgeGetFloatMethod,
            &_BridgeGetDoubleMethod, &_BridgeGetObjectMethod});
  _BridgeInstance = member(*bridge, "instance");
  readSide(*lane, _ILaneClass,
           {&_ILaneOnMethod, &_ILaneDoMethod, &_ILaneIsMethod, &_ILaneJumpMethod, &_ILaneSetMethod,
            &_ILaneGetIntMethod, &_ILaneGetStringMethod, &_ILaneGetLongMethod, &_ILaneGetFloatMethod,
            &_ILaneGetDoubleMethod, &_ILaneGetObjectMethod});
  return true;
}

void AndroidClass::Log() {
  if (jObject) SdkLog::Log("clazz: ", jObject->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  else SdkLog::LogWarning(true, "clazz: ", _jsonString);
}

void AndroidClass::Clear() {
  jObject.reset();
  _jsonString.reset();
  for (std::string* s : {&_BridgeClass, &_BridgeInstance, &_BridgeOnMethod, &_BridgeDoMethod, &_BridgeIsMethod,
                         &_BridgeJumpMethod, &_BridgeSetMethod, &_BridgeGetIntMethod, &_BridgeGetStringMethod,
                         &_BridgeGetLongMethod, &_BridgeGetFloatMethod, &_BridgeGetDoubleMethod,
                         &_BridgeGetObjectMethod, &_ILaneClass, &_ILaneOnMethod, &_ILaneDoMethod, &_ILaneIsMethod,
                         &_ILaneJumpMethod, &_ILaneSetMethod, &_ILaneGetIntMethod, &_ILaneGetStringMethod,
                         &_ILaneGetLongMethod, &_ILaneGetFloatMethod, &_ILaneGetDoubleMethod, &_ILaneGetObjectMethod})
    s->clear();
}
