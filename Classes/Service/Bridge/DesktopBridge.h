#pragma once
// DesktopBridge: the desktop stand-in for the app's Java part.
//
// Analytics events are appended, one JSON object per line, to "analytics.jsonl" in the
// data folder (the file is created on the first event). The device id is derived from
// the machine id (/etc/machine-id, else the host name), and language and country come
// from the locale (LC_ALL, LC_MESSAGES, LANG). Sharing is not available: it reports a
// failure at once. Adverts, video, web pages and the other pages are missing methods.

#include <string>

#include "Service/Bridge/BridgeBackend.h"

class DesktopBridge : public BridgeBackend {
public:
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";

    bool playAd() override { return false; }
    bool isTodayVideoOver() override { return false; }
    std::optional<std::string> getMyDeviceId() override;
    bool exitGame(const std::function<void()>& found) override { return false; }
    bool httpUrl(const std::string& url) override { return false; }
    bool bbs() override { return false; }
    bool moreGame() override { return false; }
    bool getLocalLanguage() override;
    bool getLocalCountry() override;
    bool share(int kind, const std::string& a, const std::string& b, const std::string& c) override;
    bool playVideo() override { return false; }
    bool onEventNew(int id, const std::string& text) override;
    bool onEventNewValue(int id, int value, const std::string& text) override;
    bool onEvent(float amount, const std::string& label, int kind) override;
    bool onEventInt(int amount, const std::string& label, int kind) override;

    // "en_GB.UTF-8" → language "en", country "GB"; the C/POSIX locale gives "en" and "".
    static std::string languageFromLocale(const std::string& locale);
    static std::string countryFromLocale(const std::string& locale);

private:
    // Appends one JSON line; a file that cannot be written gets a log line, and the
    // event counts as delivered (the stand-in has the method).
    void appendEvent(const std::string& jsonLine);
    static std::string currentLocale();
};
