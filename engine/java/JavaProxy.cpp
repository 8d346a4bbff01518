/*
 * Routes calls on Java proxy objects to C++ handlers. Create() files the handler in a registry
 * under a new id and has Java make an object for that id; a call on it comes back through
 * dispatchProxy(), which finds the handler by the id, unboxes the arguments and boxes the answer.
 * One mutex guards the registry and the id counter, and the destructor removes the entry.
 */
#include "engine/java/JavaProxy.h"

#include <map>
#include <mutex>

#include "engine/java/JavaVm.h"
#include "engine/java/JniSupport.h"

namespace eng {

namespace {
// Never destroyed: proxies held in statics may go after this file's statics at exit.
std::mutex& proxyMutex() {
  static auto* m = new std::mutex;
  return *m;
}
long long g_nextId = 0;
// Shared, so a call in flight on a Java thread keeps its handler while the proxy goes.
std::map<long long, std::shared_ptr<JavaProxy::Handler>>& registry() {
  static auto* r = new std::map<long long, std::shared_ptr<JavaProxy::Handler>>;
  return *r;
}
}  // namespace

#ifdef PG_HAVE_JNI
namespace jni {
jobject dispatchProxy(JNIEnv* e, jlong handle, jstring method, jobjectArray args) {
  std::shared_ptr<JavaProxy::Handler> handler;
  {
    // The lock covers the lookup and not the handler's run, so a handler may itself create or
    // destroy a proxy without a deadlock.
    std::lock_guard<std::mutex> lock(proxyMutex());
    auto it = registry().find(handle);
    if (it != registry().end()) handler = it->second;
  }
  if (!handler || !*handler) return e->NewLocalRef(refs()->notHandled);
  std::vector<JavaValue> values;
  const jsize n = args ? e->GetArrayLength(args) : 0;
  values.reserve(static_cast<std::size_t>(n));
  for (jsize k = 0; k < n; ++k) {
    jobject a = e->GetObjectArrayElement(args, k);
    values.push_back(unbox(e, a, false));
    // Freed at once, so a long argument list does not pile up local references.
    e->DeleteLocalRef(a);
  }
  JavaProxyAnswer answer;
  try {
    answer = (*handler)(fromJava(e, method), values);
  } catch (const std::exception& ex) {
    // A C++ exception never unwinds through Java frames: it reaches the Java caller as its own.
    answer = JavaProxyAnswer::Fail(ex.what());
  } catch (...) {
    answer = JavaProxyAnswer::Fail("native handler failed");
  }
  switch (answer.kind) {
    case JavaProxyAnswer::Kind::NotHandled: return e->NewLocalRef(refs()->notHandled);
    // ThrowNew() leaves the exception pending; Java sees it when this native method returns, and
    // the null is ignored.
    case JavaProxyAnswer::Kind::Fail: e->ThrowNew(refs()->runtimeException, answer.error.c_str()); return nullptr;
    case JavaProxyAnswer::Kind::Value: break;
  }
  return box(e, answer.value);
}
}  // namespace jni
#endif

std::unique_ptr<JavaProxy> JavaProxy::Create(const std::string& interfaceName, Handler handler, std::string* error) {
  std::unique_ptr<JavaProxy> proxy(new JavaProxy());
  {
    std::lock_guard<std::mutex> lock(proxyMutex());
    proxy->id_ = ++g_nextId;
    // Entered before Java makes the object, so a call that arrives at once finds its handler. Ids
    // start at 1.
    registry()[proxy->id_] = std::make_shared<Handler>(std::move(handler));
  }
#ifdef PG_HAVE_JNI
  JNIEnv* e = jni::refs() ? jni::env() : nullptr;
  if (!e) {
    if (error) *error = "the Java VM is not running";
    return proxy;
  }
  jni::LocalFrame frame(e);
  jobject o = e->CallStaticObjectMethod(jni::refs()->interop, jni::refs()->newProxy, jni::toJava(e, interfaceName),
                                        static_cast<jlong>(proxy->id_));
  if (std::string ex = jni::takeException(e); !ex.empty()) {
    if (error) *error = ex;
    return proxy;
  }
  proxy->object_ = jni::hold(e, o);
#else
  (void)interfaceName;
  if (error) *error = "this build has no Java interop";
#endif
  return proxy;
}

JavaProxy::~JavaProxy() {
  std::lock_guard<std::mutex> lock(proxyMutex());
  registry().erase(id_);
}

}  // namespace eng
