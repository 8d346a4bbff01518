#include "framework/shell/RegisterShell.h"

#include <string>

#include "engine/data/LoadContext.h"
#include "engine/data/Registry.h"
#include "framework/shell/UserLoginObj.h"

void registerShellComponents(eng::Registry& registry) {
  registry.add<UserLoginObj>("UserLoginObj")
      // "gameConfig": "config/game_config.json" loads the build settings from that file; a
      // missing or malformed file logs an error and leaves the defaults, the scene still loads.
      .fieldFn("gameConfig",
               [](UserLoginObj& obj, const nlohmann::json& value, eng::LoadContext& ctx) {
                 if (!value.is_string()) return ctx.fail("gameConfig must be the path of a config file");
                 obj.gameConfig = GameConfig::Load(value.get<std::string>());
                 return true;
               })
      .field("isLoginAfterGameInit", &UserLoginObj::isLoginAfterGameInit);
}
