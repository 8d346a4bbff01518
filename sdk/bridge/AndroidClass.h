#pragma once
// The native SDK's self-description, read from the running activity's toString(): the Java
// bridge class, the static field holding the bridge object, the callback interface the game
// implements, and the Java method names of the eleven operations on both sides. The names are
// only ever used to look up Java classes, fields and methods.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class AndroidClass {
 public:
  static inline std::optional<nlohmann::ordered_json> jObject;
  static inline std::optional<std::string> _jsonString;
  static inline std::string _BridgeClass, _BridgeInstance;
  static inline std::string _BridgeOnMethod, _BridgeDoMethod, _BridgeIsMethod, _BridgeJumpMethod, _BridgeSetMethod,
      _BridgeGetIntMethod, _BridgeGetStringMethod, _BridgeGetLongMethod, _BridgeGetFloatMethod, _BridgeGetDoubleMethod,
      _BridgeGetObjectMethod;
  static inline std::string _ILaneClass;
  static inline std::string _ILaneOnMethod, _ILaneDoMethod, _ILaneIsMethod, _ILaneJumpMethod, _ILaneSetMethod,
      _ILaneGetIntMethod, _ILaneGetStringMethod, _ILaneGetLongMethod, _ILaneGetFloatMethod, _ILaneGetDoubleMethod,
      _ILaneGetObjectMethod;

  // Reads and parses the description. False, with an error line, when there is no Java VM or
  // activity, or the text is not a JSON object with "bridge" and "ILane" objects; a missing or
  // non-text member leaves its name empty.
  static bool build();
  // The description when it was parsed (not forced); otherwise a forced warning with the raw text.
  static void Log();

  // Forgets the description (at every engine reset and at the start of every build).
  static void Clear();
};
