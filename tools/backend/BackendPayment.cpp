// The payment endpoints of the local back-end.
#include "payment/PayNetRecords.h"
#include "tools/backend/BackendServer.h"

#include <httplib.h>

namespace backend {

void BackendServer::paymentRoutes() {
  // The key-value configuration: a client that already holds the stored version gets version -1
  // (keep what you have); a key that is not stored reads as version -1 with an empty value.
  plain("/hpay/app/config/get", [this](const nlohmann::json& r, httplib::Response& res) {
    const auto ask = r.get<GetCustomizeConfig>();
    SetCustomizeConfiCallBack back;
    back.configKey = ask.configKey;
    if (auto stored = payments_.config(ask.configKey); stored && stored->version != ask.configVersion) {
      back.configVersion = stored->version;
      back.configVal = stored->value;
    }
    answer(res, 200, "", nlohmann::json(back));
  });
}

}  // namespace backend
