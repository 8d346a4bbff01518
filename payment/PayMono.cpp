/*
 * Fetches a picture over HTTP in a routine, decodes it from memory and passes it to a callback.
 * Both LoadPayIcon() overloads only add the scheme and start download(); the loader version
 * supplies a callback that sets the loader's texture. The url argument must therefore come without
 * a scheme.
 */
#include "payment/PayMono.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprites.h"

void PayMono::LoadPayIcon(const std::string& url, eng::pkgui::UILoader* gLoader) {
  const std::string address = "http://" + url;
  eng::Log::info(" load pay ima :" + address);
  eng::Ref<eng::pkgui::UIObject> loader(gLoader);
  startRoutine(download(address, [loader](const eng::SpriteRef& picture) {
    // Checked on arrival, since the loader may have gone or been disposed during the download.
    if (auto* l = dynamic_cast<eng::pkgui::UILoader*>(loader.get()); l && !l->isDisposed()) l->texture = picture.path;
  }));
}

void PayMono::LoadPayIcon(const std::string& url, std::function<void(const eng::SpriteRef&)> action) {
  const std::string address = "https://" + url;
  eng::Log::info(" load pay ima :" + address);
  startRoutine(download(address, std::move(action)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first co_await.
eng::Routine PayMono::download(std::string address, std::function<void(const eng::SpriteRef&)> deliver) {
  eng::HttpRequest request;
  request.url = address;
  request.timeoutSeconds = kTimeoutSeconds;
  // Each download keeps its own picture: a name drawn before keeps showing what it showed.
  const std::string name = std::to_string(++serial_) + ":" + address;
  // The request is moved away here, while address stays usable for the name and the log.
  auto handle = eng::HttpClient::send(std::move(request));
  co_await eng::waitFor(handle);
  const eng::HttpResponse& response = handle->response();
  if (!response.ok) {
    eng::Log::error("Error: " + (response.error.empty() ? std::string("no reply") : response.error));
    co_return;
  }
  // The serial makes the name unique even when the same address is loaded twice: "1:" and "2:"
  // before the same text.
  const auto picture = eng::Sprites::fromMemory(name, response.body);
  if (!picture) {
    eng::Log::error("Error: the picture at " + address + " does not decode");
    co_return;
  }
  if (deliver) deliver(*picture);
}
