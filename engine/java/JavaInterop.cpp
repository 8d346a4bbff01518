/*
 * Carries calls from the game to Java and brings the answers back as C++ values. Names and
 * arguments are turned into Java strings and boxed objects, a static method of the Java helper
 * class does the lookup and the call, and withEnv() turns a thrown exception into an error or
 * unboxes the answer. Java objects leave a call as global references held by JavaObject, because
 * local ones end with the call's frame. Without JNI in the build, calls fail with a fixed message
 * and handles pass through unchanged.
 */
#include "engine/java/JavaInterop.h"

#include <charconv>

#include "engine/java/JavaVm.h"
#include "engine/java/JniSupport.h"

namespace eng {

namespace {
const char* kNoVm = "the Java VM is not running";

// to_chars ignores the locale and gives the shortest text that reads back as the same float or
// double, so 0.1f becomes 0.1. The longest such text fits easily in 64 characters, so the error
// code is not looked at.
template <class T> std::string number(T v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

#ifdef PG_HAVE_JNI
namespace jni {

// Converts UTF-16 to standard UTF-8 by hand, since JNI's own UTF functions use a modified form
// that writes a character beyond U+FFFF as two surrogates of three bytes each. A null string, or
// one whose characters cannot be had, gives an empty text.
std::string fromJava(JNIEnv* e, jstring s) {
  if (!s) return "";
  const jsize n = e->GetStringLength(s);
  const jchar* chars = e->GetStringChars(s, nullptr);
  if (!chars) return "";
  std::string out;
  out.reserve(static_cast<std::size_t>(n));
  for (jsize k = 0; k < n; ++k) {
    char32_t c = chars[k];
    if (c >= 0xD800 && c <= 0xDBFF && k + 1 < n && chars[k + 1] >= 0xDC00 && chars[k + 1] <= 0xDFFF) {
      // A surrogate pair makes one character: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
      // 0x1F600, written below as F0 9F 98 80. The extra step of k skips the low half.
      c = 0x10000 + ((c - 0xD800) << 10) + (chars[k + 1] - 0xDC00);
      ++k;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  e->ReleaseStringChars(s, chars);
  return out;
}

jstring toJava(JNIEnv* e, const std::string& utf8) {
  // UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
  std::u16string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  for (std::size_t k = 0; k < n;) {
    const unsigned char b = p[k];
    // The top bits of the first byte give the length; a stray continuation byte such as 0x80, or
    // 0xF8 and above, gives 0 and is rejected.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t c = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    bool ok = len > 0 && k + static_cast<std::size_t>(len) <= n;
    for (int j = 1; ok && j < len; ++j) {
      if ((p[k + j] & 0xC0) != 0x80) ok = false;
      else c = (c << 6) | (p[k + j] & 0x3F);
    }
    // Refuses forms longer than needed (C0 80 would decode to 0), values above 0x10FFFF and
    // encoded surrogates.
    if (ok && ((len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
               (c >= 0xD800 && c <= 0xDFFF)))
      ok = false;
    if (!ok) {
      out += u'\uFFFD';
      // Moves one byte, not the whole length, so a good character after a broken one survives: C3
      // 41 gives U+FFFD and then A.
      ++k;
      continue;
    }
    k += static_cast<std::size_t>(len);
    if (c >= 0x10000) {
      // The reverse of the pairing in fromJava(): 0x1F600 less 0x10000 is 0xF600, which splits
      // into D83D and DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return e->NewString(reinterpret_cast<const jchar*>(out.data()), static_cast<jsize>(out.size()));
}

// Gives a local reference, or null for an empty value or handle, so the result must be used inside
// the caller's local frame. Needs refs() to be set, as it is read without a check.
jobject box(JNIEnv* e, const JavaValue& v) {
  const Refs& r = *refs();
  struct V {
    JNIEnv* e;
    const Refs& r;
    jobject operator()(std::monostate) const { return nullptr; }
    jobject operator()(bool b) const { return e->CallStaticObjectMethod(r.boolean, r.boolValueOf, jboolean(b)); }
    jobject operator()(std::int32_t i) const { return e->CallStaticObjectMethod(r.integer, r.intValueOf, jint(i)); }
    jobject operator()(std::int64_t l) const { return e->CallStaticObjectMethod(r.longClass, r.longValueOf, jlong(l)); }
    jobject operator()(float f) const { return e->CallStaticObjectMethod(r.floatClass, r.floatValueOf, jfloat(f)); }
    jobject operator()(double d) const { return e->CallStaticObjectMethod(r.doubleClass, r.doubleValueOf, jdouble(d)); }
    jobject operator()(const std::string& s) const { return toJava(e, s); }
    jobject operator()(const JavaObject& o) const {
      return o ? e->NewLocalRef(static_cast<jobject>(o.globalRef())) : nullptr;
    }
  };
  return std::visit(V{e, r}, v);
}

JavaObject hold(JNIEnv* e, jobject o) { return o ? JavaObject::adopt(e->NewGlobalRef(o)) : JavaObject(); }

// Tests the boxed classes in turn and copies the content out. Short and Byte have no kind of their
// own in JavaValue and widen to 32 bits through Number.intValue(); a class not listed, such as
// Character, stays a handle. With raw set, even a String or Integer stays a handle.
JavaValue unbox(JNIEnv* e, jobject o, bool raw) {
  if (!o) return std::monostate{};
  if (raw) return hold(e, o);
  const Refs& r = *refs();
  if (e->IsInstanceOf(o, r.string)) return fromJava(e, static_cast<jstring>(o));
  if (e->IsInstanceOf(o, r.boolean)) return static_cast<bool>(e->CallBooleanMethod(o, r.boolValue));
  if (e->IsInstanceOf(o, r.integer) || e->IsInstanceOf(o, r.shortClass) || e->IsInstanceOf(o, r.byteClass))
    return static_cast<std::int32_t>(e->CallIntMethod(o, r.numberIntValue));
  if (e->IsInstanceOf(o, r.longClass)) return static_cast<std::int64_t>(e->CallLongMethod(o, r.longValue));
  if (e->IsInstanceOf(o, r.floatClass)) return static_cast<float>(e->CallFloatMethod(o, r.floatValue));
  if (e->IsInstanceOf(o, r.doubleClass)) return static_cast<double>(e->CallDoubleMethod(o, r.doubleValue));
  return hold(e, o);
}

// The exception is cleared first because JNI does not allow ordinary calls such as toString()
// while one is pending. That call can throw as well, so it is checked and cleared too. Callers
// read an empty result as no exception.
std::string takeException(JNIEnv* e) {
  jthrowable t = e->ExceptionOccurred();
  if (!t) return "";
  e->ExceptionClear();
  auto text = static_cast<jstring>(e->CallObjectMethod(t, refs()->toString));
  if (e->ExceptionCheck()) {
    e->ExceptionClear();
    return "a Java exception whose text cannot be read";
  }
  return fromJava(e, text);
}

jobjectArray argArray(JNIEnv* e, const std::vector<JavaValue>& args) {
  jobjectArray a = e->NewObjectArray(static_cast<jsize>(args.size()), refs()->object, nullptr);
  for (std::size_t k = 0; k < args.size() && a; ++k) e->SetObjectArrayElement(a, static_cast<jsize>(k), box(e, args[k]));
  return a;
}

}  // namespace jni

namespace {
// Runs `body` with a ready environment inside a local frame, turning a pending Java exception
// into a failed result.
template <class F> JavaResult withEnv(F body, bool raw) {
  JavaResult result;
  // refs() comes first, so when the VM is not ready the thread is not attached for nothing.
  JNIEnv* e = jni::refs() ? jni::env() : nullptr;
  if (!e) {
    result.error = kNoVm;
    return result;
  }
  jni::LocalFrame frame(e, 64);
  jobject answer = body(e);
  // Looked at before the answer, which means nothing after a throw, and before unbox() makes
  // further JNI calls.
  if (std::string error = jni::takeException(e); !error.empty()) {
    result.error = std::move(error);
    return result;
  }
  result.ok = true;
  result.value = jni::unbox(e, answer, raw);
  return result;
}
}  // namespace

JavaResult JavaInterop::GetStatic(const std::string& className, const std::string& field) {
  return withEnv(
      [&](JNIEnv* e) {
        return e->CallStaticObjectMethod(jni::refs()->interop, jni::refs()->getStatic, jni::toJava(e, className),
                                         jni::toJava(e, field));
      },
      false);
}

// Shared by Call() and CallRaw(), which differ only in raw. An empty target boxes to Java null and
// is passed on as such.
static JavaResult callOn(const JavaObject& target, const std::string& method, const std::vector<JavaValue>& args,
                         bool raw) {
  return withEnv(
      [&](JNIEnv* e) {
        return e->CallStaticObjectMethod(jni::refs()->interop, jni::refs()->call, jni::box(e, target),
                                         jni::toJava(e, method), jni::argArray(e, args));
      },
      raw);
}

JavaResult JavaInterop::Call(const JavaObject& target, const std::string& method, const std::vector<JavaValue>& args) {
  return callOn(target, method, args, false);
}

JavaResult JavaInterop::CallRaw(const JavaObject& target, const std::string& method,
                                const std::vector<JavaValue>& args) {
  return callOn(target, method, args, true);
}

JavaResult JavaInterop::CallStatic(const std::string& className, const std::string& method,
                                   const std::vector<JavaValue>& args) {
  return withEnv(
      [&](JNIEnv* e) {
        return e->CallStaticObjectMethod(jni::refs()->interop, jni::refs()->callStatic, jni::toJava(e, className),
                                         jni::toJava(e, method), jni::argArray(e, args));
      },
      false);
}

std::string JavaInterop::ClassName(const JavaObject& object) {
  JNIEnv* e = jni::refs() && object ? jni::env() : nullptr;
  if (!e) return "";
  jni::LocalFrame frame(e);
  jobject cls = e->CallObjectMethod(static_cast<jobject>(object.globalRef()), jni::refs()->getClass);
  auto name = cls ? static_cast<jstring>(e->CallObjectMethod(cls, jni::refs()->getName)) : nullptr;
  if (!jni::takeException(e).empty()) return "";
  return jni::fromJava(e, name);
}

JavaObject JavaInterop::Box(const JavaValue& value) {
  if (auto* o = std::get_if<JavaObject>(&value)) return *o;
  JNIEnv* e = jni::refs() ? jni::env() : nullptr;
  if (!e) return {};
  jni::LocalFrame frame(e);
  JavaObject out = jni::hold(e, jni::box(e, value));
  // Clears an exception left by boxing, so it does not surface in a later, unrelated JNI call.
  jni::takeException(e);
  return out;
}

JavaValue JavaInterop::Unbox(const JavaObject& object) {
  JNIEnv* e = jni::refs() && object ? jni::env() : nullptr;
  if (!e) return object ? JavaValue(object) : JavaValue();
  jni::LocalFrame frame(e);
  return jni::unbox(e, static_cast<jobject>(object.globalRef()), false);
}
#else
JavaResult JavaInterop::GetStatic(const std::string&, const std::string&) { return {false, {}, kNoVm}; }
JavaResult JavaInterop::Call(const JavaObject&, const std::string&, const std::vector<JavaValue>&) {
  return {false, {}, kNoVm};
}
JavaResult JavaInterop::CallRaw(const JavaObject&, const std::string&, const std::vector<JavaValue>&) {
  return {false, {}, kNoVm};
}
JavaResult JavaInterop::CallStatic(const std::string&, const std::string&, const std::vector<JavaValue>&) {
  return {false, {}, kNoVm};
}
std::string JavaInterop::ClassName(const JavaObject&) { return ""; }
JavaObject JavaInterop::Box(const JavaValue& value) {
  if (auto* o = std::get_if<JavaObject>(&value)) return *o;
  return {};
}
JavaValue JavaInterop::Unbox(const JavaObject& object) { return object ? JavaValue(object) : JavaValue(); }
#endif

// Numbers go through number(), and an object through a real toString() call in Java. A failed
// call, or a toString() that returns null, gives a question mark, so the caller gets text in each
// case.
std::string JavaInterop::ToText(const JavaValue& value) {
  struct V {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int32_t i) const { return number(i); }
    std::string operator()(std::int64_t l) const { return number(l); }
    std::string operator()(float f) const { return number(f); }
    std::string operator()(double d) const { return number(d); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const JavaObject& o) const {
      if (!o) return "null";
      JavaResult r = JavaInterop::Call(o, "toString", {});
      if (!r.ok) return "?";
      auto* s = std::get_if<std::string>(&r.value);
      return s ? *s : "?";
    }
  };
  return std::visit(V{}, value);
}

}  // namespace eng
