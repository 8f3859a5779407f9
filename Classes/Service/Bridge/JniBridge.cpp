// JniBridge: every call looks its method up anew, as the Java part may be replaced
// under the same class name; strings go over as new Java UTF strings.

#include "Service/Bridge/JniBridge.h"

#if defined(BRACKENFOLD_JNI)

#include <memory>

#include "Service/JniService.h"
#include "engine/base/Log.h"

using namespace frond;

namespace {

// A local reference released at scope end.
struct LocalString {
    JNIEnv* env;
    jstring value;
    LocalString(JNIEnv* e, const std::string& text) : env(e), value(e->NewStringUTF(text.c_str())) {}
    // On an attached native thread, local references otherwise last until the thread detaches, so
    // repeated calls would pile them up. A failed NewStringUTF leaves value null and nothing to
    // release.
    ~LocalString() {
        if (value) env->DeleteLocalRef(value);
    }
    // A copy would delete the same reference twice.
    LocalString(const LocalString&) = delete;
    LocalString& operator=(const LocalString&) = delete;
};

}  // namespace

// vm_ has to be set before the body runs, because currentEnv reads it. On a failure class_ stays
// null, and findStatic then reports every method as missing.
JniBridge::JniBridge(JavaVM* vm, const char* className) : vm_(vm) {
    JNIEnv* env = currentEnv();
    if (!env) return;
    jclass local = env->FindClass(className);
    if (!local) {
        // A failed FindClass leaves a Java exception pending, which must be cleared before further
        // JNI work on this thread.
        clearException(env, className);
        log::error("jni: class %s not found; the bridge has no methods", className);
        return;
    }
    // The local reference belongs to this thread and native call only; the global one can be used
    // from other threads and later calls.
    class_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
}

JniBridge::~JniBridge() {
    if (!class_) return;
    // The bridge may be destroyed on a different thread from the one that made it, so the
    // environment is fetched afresh.
    if (JNIEnv* env = currentEnv()) env->DeleteGlobalRef(class_);
}

void JniBridge::install(JavaVM* vm, const char* className) {
    // JniService receives ownership of the bridge even when the class was not found; its
    // operations then return false.
    JniService::getInstance()->setBackend(std::make_unique<JniBridge>(vm, className));
}

// A JNIEnv is valid only on its own thread, so it is asked for on each use and not stored in the
// bridge.
JNIEnv* JniBridge::currentEnv() const {
    if (!vm_) return nullptr;
    JNIEnv* env = nullptr;
    const jint rc = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) return env;
    if (rc == JNI_EDETACHED && vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        return env;
    }
    // The logged number is GetEnv's result, so JNI_EDETACHED here means that attaching was tried
    // and failed.
    log::error("jni: no environment for this thread (%d)", static_cast<int>(rc));
    return nullptr;
}

// Called straight after a Java method returns, since most JNI functions must not be called with an
// exception pending. The operation still reports true: the method existed and was called.
void JniBridge::clearException(JNIEnv* env, const char* method) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionClear();
    log::debug("jni: %s threw; cleared", method);
}

// Fills out only on success. The environment in it belongs to the calling thread, so the result is
// for immediate use there and must not be kept.
bool JniBridge::findStatic(const char* name, const char* signature, StaticMethod& out) const {
    if (!class_) return false;
    JNIEnv* env = currentEnv();
    if (!env) return false;
    jmethodID method = env->GetStaticMethodID(class_, name, signature);
    if (!method) {
        env->ExceptionClear();  // NoSuchMethodError
        return false;
    }
    out.env = env;
    out.method = method;
    return true;
}

// Shared path for the static methods that take and return nothing. False means that the lookup
// failed, never that the Java code threw.
bool JniBridge::callVoid(const char* name) {
    StaticMethod m;
    if (!findStatic(name, "()V", m)) return false;
    m.env->CallStaticVoidMethod(class_, m.method);
    clearException(m.env, name);
    return true;
}

bool JniBridge::playAd() { return callVoid("playAd"); }

// The Java method returns void, so this result says whether it was called, not whether the video
// is over.
bool JniBridge::isTodayVideoOver() { return callVoid("isTodayVideoOver"); }

std::optional<std::string> JniBridge::getMyDeviceId() {
    StaticMethod m;
    if (!findStatic("getMyDeviceId", "()Ljava/lang/String;", m)) return std::nullopt;
    auto text = static_cast<jstring>(m.env->CallStaticObjectMethod(class_, m.method));
    // Cleared before the conversion below, which makes JNI calls of its own.
    clearException(m.env, "getMyDeviceId");
    // A null Java string becomes "", which stays distinct from the nullopt of a missing method.
    std::string id = jstringTostring(m.env, text);
    if (text) m.env->DeleteLocalRef(text);
    return id;
}

// Follows callVoid's steps, written out here so that found can run between the lookup and the
// call. An empty function is skipped, since calling one would throw.
bool JniBridge::exitGame(const std::function<void()>& found) {
    StaticMethod m;
    if (!findStatic("exitGame", "()V", m)) return false;
    if (found) found();
    m.env->CallStaticVoidMethod(class_, m.method);
    clearException(m.env, "exitGame");
    return true;
}

bool JniBridge::httpUrl(const std::string& url) {
    StaticMethod m;
    if (!findStatic("httpUrl", "(Ljava/lang/String;)V", m)) return false;
    // Built after the lookup, so a missing method costs no Java string; it is released when the
    // function returns, after the call has used it.
    LocalString javaUrl(m.env, url);
    m.env->CallStaticVoidMethod(class_, m.method, javaUrl.value);
    clearException(m.env, "httpUrl");
    return true;
}

bool JniBridge::bbs() { return callVoid("bbs"); }

bool JniBridge::moreGame() { return callVoid("moreGame"); }

bool JniBridge::getLocalLanguage() { return callVoid("getLocalLanguage"); }

bool JniBridge::getLocalCountry() { return callVoid("getLocalCountry"); }

bool JniBridge::share(int kind, const std::string& a, const std::string& b, const std::string& c) {
    StaticMethod m;
    // The descriptor must match the arguments below in order and type, one int and then three
    // strings, because the variadic call does not check them.
    if (!findStatic("share", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", m)) return false;
    LocalString ja(m.env, a), jb(m.env, b), jc(m.env, c);
    m.env->CallStaticVoidMethod(class_, m.method, static_cast<jint>(kind), ja.value, jb.value, jc.value);
    clearException(m.env, "share");
    return true;
}

bool JniBridge::playVideo() { return callVoid("playVideo"); }

bool JniBridge::onEventNew(int id, const std::string& text) {
    StaticMethod m;
    if (!findStatic("onEventNew", "(ILjava/lang/String;)V", m)) return false;
    LocalString javaText(m.env, text);
    m.env->CallStaticVoidMethod(class_, m.method, static_cast<jint>(id), javaText.value);
    clearException(m.env, "onEventNew");
    return true;
}

bool JniBridge::onEventNewValue(int id, int value, const std::string& text) {
    StaticMethod m;
    if (!findStatic("onEventNewValue", "(IILjava/lang/String;)V", m)) return false;
    LocalString javaText(m.env, text);
    // Both numbers are ints, so swapping id and value would still match the "II" signature and go
    // unnoticed.
    m.env->CallStaticVoidMethod(class_, m.method, static_cast<jint>(id), static_cast<jint>(value), javaText.value);
    clearException(m.env, "onEventNewValue");
    return true;
}

bool JniBridge::onEvent(float amount, const std::string& label, int kind) {
    StaticMethod m;
    // The leading F selects the Java overload that takes a float. onEventInt looks up the same
    // name with I, so the signature alone tells the two apart.
    if (!findStatic("onEvent", "(FLjava/lang/String;I)V", m)) return false;
    LocalString javaLabel(m.env, label);
    m.env->CallStaticVoidMethod(class_, m.method, static_cast<jfloat>(amount), javaLabel.value,
                                static_cast<jint>(kind));
    clearException(m.env, "onEvent");
    return true;
}

bool JniBridge::onEventInt(int amount, const std::string& label, int kind) {
    StaticMethod m;
    if (!findStatic("onEvent", "(ILjava/lang/String;I)V", m)) return false;
    LocalString javaLabel(m.env, label);
    m.env->CallStaticVoidMethod(class_, m.method, static_cast<jint>(amount), javaLabel.value,
                                static_cast<jint>(kind));
    clearException(m.env, "onEvent");
    return true;
}

// Asks Java for the bytes rather than using GetStringUTFChars, whose modified UTF-8 writes a
// character beyond U+FFFF, such as an emoji, in six bytes instead of four.
std::string JniBridge::jstringTostring(JNIEnv* env, jstring text) {
    if (!env || !text) return "";
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID getBytes = stringClass ? env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B") : nullptr;
    if (!getBytes) {
        // Either failed lookup leaves an exception pending, and it has to go before the caller's
        // next JNI call.
        env->ExceptionClear();
        if (stringClass) env->DeleteLocalRef(stringClass);
        return "";
    }
    jstring charset = env->NewStringUTF("utf-8");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    std::string result;
    // getBytes can throw, in which case the array is not read and the result stays empty.
    if (bytes && !env->ExceptionCheck()) {
        const jsize length = env->GetArrayLength(bytes);
        if (length > 0) {
            // The length counts bytes, not characters: "é" arrives as two. The string is sized
            // first because GetByteArrayRegion copies straight into its storage.
            result.resize(static_cast<std::size_t>(length));
            env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
        }
    }
    env->ExceptionClear();
    // Only references made here are released; text belongs to the caller, and getMyDeviceId
    // deletes it itself.
    if (bytes) env->DeleteLocalRef(bytes);
    env->DeleteLocalRef(charset);
    env->DeleteLocalRef(stringClass);
    return result;
}

#endif  // BRACKENFOLD_JNI
