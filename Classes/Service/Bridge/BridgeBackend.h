#pragma once
// BridgeBackend: the app's Java part as the native side reaches it — one operation
// per static method of the Java class JniService, under the method's Java name.
//
// Each operation returns false when the Java method is missing (the lookup failed) and
// then does nothing; JniService applies the fallbacks. Two implementations: JniBridge
// (Android, and the JVM test) and DesktopBridge (the desktop stand-in).

#include <functional>
#include <optional>
#include <string>

class BridgeBackend {
public:
    virtual ~BridgeBackend() = default;

    virtual bool playAd() = 0;                 // "playAd" "()V"
    virtual bool isTodayVideoOver() = 0;       // "isTodayVideoOver" "()V"
    // "getMyDeviceId" "()Ljava/lang/String;": nullopt when the method is missing.
    virtual std::optional<std::string> getMyDeviceId() = 0;
    // "exitGame" "()V"; `found` runs once the method is found, before it is called (the
    // Java method may end the process).
    virtual bool exitGame(const std::function<void()>& found) = 0;
    virtual bool httpUrl(const std::string& url) = 0;  // "(Ljava/lang/String;)V"
    virtual bool bbs() = 0;                    // "bbs" "()V"
    virtual bool moreGame() = 0;               // "moreGame" "()V"
    virtual bool getLocalLanguage() = 0;       // "()V"; answered through sendLocalLanguage
    virtual bool getLocalCountry() = 0;        // "()V"; answered through sendLocalCountry
    // "share" "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"
    virtual bool share(int kind, const std::string& a, const std::string& b, const std::string& c) = 0;
    virtual bool playVideo() = 0;              // "playVideo" "()V"
    // "onEventNew" "(ILjava/lang/String;)V"
    virtual bool onEventNew(int id, const std::string& text) = 0;
    // "onEventNewValue" "(IILjava/lang/String;)V"
    virtual bool onEventNewValue(int id, int value, const std::string& text) = 0;
    // "onEvent" "(FLjava/lang/String;I)V"
    virtual bool onEvent(float amount, const std::string& label, int kind) = 0;
    // "onEvent" "(ILjava/lang/String;I)V" (the integer overload)
    virtual bool onEventInt(int amount, const std::string& label, int kind) = 0;
};
