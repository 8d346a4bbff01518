#pragma once
// Engine-internal: the JNI state and conversions shared by the Java interop's parts. Only built
// when the build found a JDK.
#ifdef PG_HAVE_JNI
#include <jni.h>

#include <string>

#include "engine/java/JavaValue.h"

namespace eng::jni {

struct Refs {
  JavaVM* vm = nullptr;
  jclass interop = nullptr, object = nullptr, string = nullptr, boolean = nullptr, integer = nullptr,
         longClass = nullptr, floatClass = nullptr, doubleClass = nullptr, number = nullptr, shortClass = nullptr,
         byteClass = nullptr, runtimeException = nullptr, classClass = nullptr;
  jmethodID getStatic = nullptr, call = nullptr, callStatic = nullptr, newProxy = nullptr;
  jmethodID toString = nullptr, getClass = nullptr, getName = nullptr;
  jmethodID boolValueOf = nullptr, boolValue = nullptr, intValueOf = nullptr, intValue = nullptr,
            longValueOf = nullptr, longValue = nullptr, floatValueOf = nullptr, floatValue = nullptr,
            doubleValueOf = nullptr, doubleValue = nullptr, numberIntValue = nullptr;
  jobject notHandled = nullptr;
};

// Null until the VM runs.
const Refs* refs();
// The calling thread's environment, attaching the thread (as a daemon, detached when it ends)
// when the VM does not know it yet. Null without a VM.
JNIEnv* env();

// Local-reference scope: every JNI call of an operation stays inside one.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* e, jint capacity = 32) : e_(e) { e_->PushLocalFrame(capacity); }
  ~LocalFrame() { e_->PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* e_;
};

std::string fromJava(JNIEnv* e, jstring s);
jstring toJava(JNIEnv* e, const std::string& utf8);
// A local reference for the value (a new boxed object for primitives; null for none).
jobject box(JNIEnv* e, const JavaValue& v);
// The value of a local reference: unboxed unless `raw`, else a handle (none for null).
JavaValue unbox(JNIEnv* e, jobject o, bool raw);
JavaObject hold(JNIEnv* e, jobject o);
// Clears a pending Java exception and returns its toString() ("" when none is pending).
std::string takeException(JNIEnv* e);
jobjectArray argArray(JNIEnv* e, const std::vector<JavaValue>& args);

}  // namespace eng::jni
#endif
