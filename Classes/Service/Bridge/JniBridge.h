#pragma once
// JniBridge: the Android backend of the bridge — static methods of the Java class
// JniService reached through JNI by name and signature.
//
// Compiled where jni.h exists: on Android, and in the JVM test, which builds this file
// again with BRACKENFOLD_JNI defined. Elsewhere it is empty.
//
// The class is looked up once, when the bridge is made, and kept as a global reference:
// a native thread's own class loader cannot see the app's classes, so the platform glue
// makes the bridge (install()) from JNI_OnLoad or from a Java thread.

#if defined(__ANDROID__) && !defined(BRACKENFOLD_JNI)
#define BRACKENFOLD_JNI 1
#endif

#if defined(BRACKENFOLD_JNI)

#include <jni.h>

#include "Service/Bridge/BridgeBackend.h"

class JniBridge : public BridgeBackend {
public:
    static constexpr const char* kJavaClassName = "com/brackenfold/service/JniService";

    JniBridge(JavaVM* vm, const char* className = kJavaClassName);
    ~JniBridge() override;
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;

    // Makes a bridge to the class and hands it to JniService.
    static void install(JavaVM* vm, const char* className = kJavaClassName);
    // Whether the class was found.
    bool isReady() const { return class_ != nullptr; }

    bool playAd() override;
    bool isTodayVideoOver() override;
    std::optional<std::string> getMyDeviceId() override;
    bool exitGame(const std::function<void()>& found) override;
    bool httpUrl(const std::string& url) override;
    bool bbs() override;
    bool moreGame() override;
    bool getLocalLanguage() override;
    bool getLocalCountry() override;
    bool share(int kind, const std::string& a, const std::string& b, const std::string& c) override;
    bool playVideo() override;
    bool onEventNew(int id, const std::string& text) override;
    bool onEventNewValue(int id, int value, const std::string& text) override;
    bool onEvent(float amount, const std::string& label, int kind) override;
    bool onEventInt(int amount, const std::string& label, int kind) override;

    // The Java string's "utf-8" bytes (String.getBytes("utf-8")) as text; "" for null.
    static std::string jstringTostring(JNIEnv* env, jstring text);

private:
    struct StaticMethod {
        JNIEnv* env = nullptr;
        jmethodID method = nullptr;
    };
    // The calling thread's environment, attaching the thread when it is not yet.
    JNIEnv* currentEnv() const;
    // Looks a static method up; false ("no method", any Java error cleared) when missing.
    bool findStatic(const char* name, const char* signature, StaticMethod& out) const;
    bool callVoid(const char* name);
    // Logs and clears an exception the Java method threw.
    static void clearException(JNIEnv* env, const char* method);

    JavaVM* vm_;
    jclass class_ = nullptr;
};

#endif  // BRACKENFOLD_JNI
