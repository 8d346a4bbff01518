/*
 * Starts the Java VM inside the game's process and gives the rest of the interop its JNI
 * environment, classes and method ids. Start() works under a lock and makes one attempt: it opens
 * the VM library, creates the VM, fills g_refs through loadRefs() and at the end sets g_ready,
 * which refs() and Running() go by. env() attaches a thread on first need and Attachment detaches
 * it when it ends. Calls on Java proxies enter at invokeNative() and go on to dispatchProxy().
 */
#include "engine/java/JavaVm.h"

#include <algorithm>
#include <mutex>

#ifdef PG_HAVE_JNI
#include <dlfcn.h>
#endif

#include "engine/core/Log.h"
#include "engine/java/JavaObject.h"
#include "engine/java/JniSupport.h"

namespace eng {

namespace {
std::mutex g_startMutex;
// Set by the first attempt, even one that fails, so a later Start() does not try again.
bool g_started = false;
std::string g_reason;
std::vector<std::string> g_classPath;

#ifdef PG_HAVE_JNI
jni::Refs g_refs;
// Turns true after loadRefs() has succeeded, so a VM that runs without usable classes still counts
// as not running.
bool g_ready = false;

// Detaches a thread that the interop attached, when that thread ends.
struct Attachment {
  bool attached = false;
  ~Attachment() {
    if (attached && g_refs.vm) g_refs.vm->DetachCurrentThread();
  }
};
// One per thread; the destructor runs on the ending thread itself, as DetachCurrentThread() needs.
thread_local Attachment t_attachment;

jobject JNICALL invokeNative(JNIEnv* e, jclass, jlong handle, jstring method, jobjectArray args);

// FindClass() gives a local reference; the global one made from it stays valid on other threads
// and keeps the class loaded, which its method ids depend on. On failure the exception is left for
// the caller to clear.
bool findClass(JNIEnv* e, const char* name, jclass& out) {
  jclass local = e->FindClass(name);
  if (!local) return false;
  out = static_cast<jclass>(e->NewGlobalRef(local));
  e->DeleteLocalRef(local);
  return true;
}

// Fills g_refs and returns an empty text, or the reason for the step that failed. Exceptions are
// cleared on the way out so that the starting thread can go on using JNI.
std::string loadRefs(JNIEnv* e) {
  struct C { const char* name; jclass* out; };
  const C classes[] = {{"org/plumegala/engine/Interop", &g_refs.interop}, {"java/lang/Object", &g_refs.object},
                       {"java/lang/String", &g_refs.string},           {"java/lang/Boolean", &g_refs.boolean},
                       {"java/lang/Integer", &g_refs.integer},         {"java/lang/Long", &g_refs.longClass},
                       {"java/lang/Float", &g_refs.floatClass},        {"java/lang/Double", &g_refs.doubleClass},
                       {"java/lang/Number", &g_refs.number},           {"java/lang/Short", &g_refs.shortClass},
                       {"java/lang/Byte", &g_refs.byteClass},          {"java/lang/RuntimeException", &g_refs.runtimeException},
                       {"java/lang/Class", &g_refs.classClass}};
  for (const C& c : classes)
    if (!findClass(e, c.name, *c.out)) {
      e->ExceptionClear();
      return std::string("the Java class ") + c.name + " cannot be loaded (are the engine's Java classes built?)";
    }
  auto sm = [&](jclass c, const char* n, const char* s) { return e->GetStaticMethodID(c, n, s); };
  auto im = [&](jclass c, const char* n, const char* s) { return e->GetMethodID(c, n, s); };
  // The signature lists the argument types, then the result: two Strings in, an Object out. It
  // must match the Java declaration exactly, or the lookup fails.
  g_refs.getStatic = sm(g_refs.interop, "getStatic", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Object;");
  g_refs.call = sm(g_refs.interop, "call", "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;");
  g_refs.callStatic =
      sm(g_refs.interop, "callStatic", "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;");
  g_refs.newProxy = sm(g_refs.interop, "newProxy", "(Ljava/lang/String;J)Ljava/lang/Object;");
  g_refs.toString = im(g_refs.object, "toString", "()Ljava/lang/String;");
  g_refs.getClass = im(g_refs.object, "getClass", "()Ljava/lang/Class;");
  g_refs.getName = im(g_refs.classClass, "getName", "()Ljava/lang/String;");
  g_refs.boolValueOf = sm(g_refs.boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
  g_refs.boolValue = im(g_refs.boolean, "booleanValue", "()Z");
  g_refs.intValueOf = sm(g_refs.integer, "valueOf", "(I)Ljava/lang/Integer;");
  g_refs.intValue = im(g_refs.integer, "intValue", "()I");
  g_refs.longValueOf = sm(g_refs.longClass, "valueOf", "(J)Ljava/lang/Long;");
  g_refs.longValue = im(g_refs.longClass, "longValue", "()J");
  g_refs.floatValueOf = sm(g_refs.floatClass, "valueOf", "(F)Ljava/lang/Float;");
  g_refs.floatValue = im(g_refs.floatClass, "floatValue", "()F");
  g_refs.doubleValueOf = sm(g_refs.doubleClass, "valueOf", "(D)Ljava/lang/Double;");
  g_refs.doubleValue = im(g_refs.doubleClass, "doubleValue", "()D");
  g_refs.numberIntValue = im(g_refs.number, "intValue", "()I");
  if (e->ExceptionCheck()) {
    e->ExceptionClear();
    return "the engine's Java interop class does not have the expected methods";
  }
  jfieldID nh = e->GetStaticFieldID(g_refs.interop, "NOT_HANDLED", "Ljava/lang/Object;");
  if (!nh) {
    e->ExceptionClear();
    return "the engine's Java interop class lacks NOT_HANDLED";
  }
  jobject local = e->GetStaticObjectField(g_refs.interop, nh);
  g_refs.notHandled = e->NewGlobalRef(local);
  e->DeleteLocalRef(local);
  // Binds the Java method to the function by pointer, so no exported symbol with a JNI name is
  // needed. The signature must agree with invokeNative(): a long, a String and an Object array in,
  // an Object out.
  JNINativeMethod native{const_cast<char*>("invokeNative"),
                         const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
                         reinterpret_cast<void*>(&invokeNative)};
  if (e->RegisterNatives(g_refs.interop, &native, 1) != JNI_OK) {
    e->ExceptionClear();
    return "the engine's native proxy entry cannot be registered";
  }
  return "";
}
#endif
}  // namespace

#ifdef PG_HAVE_JNI
namespace jni {
// Defined in JavaProxy.cpp: the proxy registry's dispatch.
jobject dispatchProxy(JNIEnv* e, jlong handle, jstring method, jobjectArray args);
}  // namespace jni

namespace {
jobject JNICALL invokeNative(JNIEnv* e, jclass, jlong handle, jstring method, jobjectArray args) {
  return jni::dispatchProxy(e, handle, method, args);
}
}  // namespace

const jni::Refs* jni::refs() { return g_ready ? &g_refs : nullptr; }

// Threads that are already attached, such as Java's own, get their environment and are not marked
// for detaching. Others are attached as daemons, so they do not hold up the VM's shutdown, and
// marked so that Attachment undoes it.
JNIEnv* jni::env() {
  if (!g_refs.vm) return nullptr;
  JNIEnv* e = nullptr;
  jint rc = g_refs.vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8);
  if (rc == JNI_OK) return e;
  if (rc != JNI_EDETACHED) return nullptr;
  if (g_refs.vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) return nullptr;
  t_attachment.attached = true;
  return e;
}
#endif

JavaObject JavaObject::adopt(void* globalRef) {
  JavaObject o;
  if (!globalRef) return o;
#ifdef PG_HAVE_JNI
  // The last copy of the handle to go deletes the global reference, on whatever thread that
  // happens; env() attaches the thread if need be.
  o.ref_ = std::shared_ptr<void>(globalRef, [](void* ref) {
    if (JNIEnv* e = jni::env()) e->DeleteGlobalRef(static_cast<jobject>(ref));
  });
#endif
  return o;
}

bool JavaVm::Built() {
#ifdef PG_HAVE_JNI
  return true;
#else
  return false;
#endif
}

bool JavaVm::Start(const std::vector<std::string>& extraClassPath) {
  std::lock_guard<std::mutex> lock(g_startMutex);
  // The class path option is read when the VM is created, so entries missing from it are reported
  // here and not added.
  if (g_started) {
    for (const std::string& entry : extraClassPath)
      if (std::find(g_classPath.begin(), g_classPath.end(), entry) == g_classPath.end())
        Log::warning("Java VM already runs without the class path entry " + entry);
    return Running();
  }
  g_started = true;
#ifndef PG_HAVE_JNI
  (void)extraClassPath;
  g_reason = "this build has no Java interop (no JDK was found when it was configured)";
  Log::warning("Java VM unavailable: " + g_reason);
  return false;
#else
  g_classPath = {PG_ENGINE_JAVA_CLASSES};
  for (const std::string& entry : extraClassPath) g_classPath.push_back(entry);
  std::string classPath = "-Djava.class.path=";
  // Entries a and b give -Djava.class.path=a:b.
  for (std::size_t k = 0; k < g_classPath.size(); ++k) classPath += (k ? ":" : "") + g_classPath[k];
  // Signals stay the game's (-Xrs); a small heap and one collector thread keep it light.
  std::vector<std::string> options = {classPath, "-Xrs", "-Xmx64m", "-XX:+UseSerialGC", "-XX:-UsePerfData",
                                      "-XX:TieredStopAtLevel=1"};
  std::vector<JavaVMOption> jopts(options.size());
  // These pointers lead into the strings in options, which must stay alive and unchanged until
  // create() returns.
  for (std::size_t k = 0; k < options.size(); ++k) jopts[k].optionString = options[k].data();
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(jopts.size());
  args.options = jopts.data();
  args.ignoreUnrecognized = JNI_FALSE;
  // The VM library is opened here rather than linked, so the game runs where it is missing.
  void* lib = dlopen(PG_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
  using CreateVm = jint(JNICALL*)(JavaVM**, void**, void*);
  auto create = lib ? reinterpret_cast<CreateVm>(dlsym(lib, "JNI_CreateJavaVM")) : nullptr;
  if (!create) {
    const char* why = dlerror();
    g_reason = std::string("the Java VM library cannot be opened: ") + (why ? why : PG_JVM_LIBRARY);
    Log::error("Java VM unavailable: " + g_reason);
    return false;
  }
  JNIEnv* e = nullptr;
  const jint rc = create(&g_refs.vm, reinterpret_cast<void**>(&e), &args);
  if (rc != JNI_OK) {
    // env() and Attachment test this pointer, so it must not keep a value from a failed creation.
    g_refs.vm = nullptr;
    g_reason = "the Java VM could not be created (JNI error " + std::to_string(rc) + ")";
    Log::error("Java VM unavailable: " + g_reason);
    return false;
  }
  g_reason = loadRefs(e);
  if (!g_reason.empty()) {
    Log::error("Java VM unavailable: " + g_reason);
    return false;
  }
  g_ready = true;
  return true;
#endif
}

bool JavaVm::Running() {
#ifdef PG_HAVE_JNI
  return g_ready;
#else
  return false;
#endif
}

// Empty before the first attempt and after a successful one.
const std::string& JavaVm::UnavailableReason() { return g_reason; }

}  // namespace eng
