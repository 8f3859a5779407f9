#pragma once
// JniService: the native side of the bridge to the app's Java part — analytics events,
// sharing, rewarded video, device id, language and country — and the entry points the
// Java part calls back (through the natives of Bridge/JniNatives.cpp).
//
// The calls go to a BridgeBackend: on Android the JNI one (installed by the platform
// glue once the JVM is known), on desktop a stand-in that writes analytics events to
// "analytics.jsonl" in the data folder. A missing Java method makes an operation do
// nothing, except getMyDeviceId ("Kestra"), exitGame ("jni:no method") and playVideo
// (counts as a success at once). Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"

class BridgeBackend;

class JniService : public frond::Ref {
public:
    using Callback = std::function<void()>;

    static JniService* getInstance();

    // Replaces the backend (null: every operation finds no method).
    void setBackend(std::unique_ptr<BridgeBackend> backend);
    BridgeBackend* getBackend() const { return backend_.get(); }
    // What "resume the sound" means after a rewarded video; the sound service installs it.
    void setResumeSoundHandler(Callback handler) { resumeSound_ = std::move(handler); }

    // ---- Outgoing ------------------------------------------------------------------
    void playAD();
    void queryIsTodayVideoOver();
    // The Java part's device id; "Kestra" when it has none or the method is missing.
    std::string getMyDeviceId();
    void exitGame();
    void httpUrl(const char* url);
    void bbs();
    void moreGame();
    void getLanguage();
    void getNation();
    // Arms the share call-backs (replacing earlier ones), then asks the Java part.
    void share(int kind, const char* a, const char* b, const char* c, Callback success, Callback fail);
    // Arms the video call-backs; without a Java "playVideo" the video counts as a success.
    void playVideo(Callback success, Callback fail);
    // Analytics: the four texts reach the Java part joined as "s1,s2,s3,s4".
    void onEventOneByOne(int id, const std::string& s1, const std::string& s2, const std::string& s3,
                         const std::string& s4);
    void onEventNum(int id, int value, const std::string& s1, const std::string& s2, const std::string& s3,
                    const std::string& s4);
    void onEventDiamond(float amount, int label, int kind);
    void onEventDiamondByBuy(float amount, int label);   // kind 1
    void onEventDiamondByOther(int amount, int label);   // kind 2
    void onEventDiamondByCost(int amount, int label);    // kind 3
    void onEventRMBCost(float amount);                   // label 0, kind 4
    // The integer "onEvent" overload: the amount rounded to the nearest integer, the label
    // as decimal text, kind 0.
    void onEventCross(float amount, int label);
    void toPay(int a, int b) {}

    // ---- Call-backs: each runs its armed function once; one outcome disarms the pair -----
    void shareSuccessCallback();
    void shareFailCallback();
    // Also resume the sound, armed or not.
    void videoSuccessCallback();
    void videoFailCallback();

    // ---- Answers of the Java part (natives) ---------------------------------------------
    void receiveLocalCountry(const std::string& country);
    void receiveLocalLanguage(const std::string& language);
    void receiveHttpResponse(const std::string& message);
    void receiveGoods(const std::string& goods);

    bool isTodayVideoOver() const { return todayVideoOver; }
    void setTodayVideoOver(bool value) {
        if (todayVideoOver != value) todayVideoOver = value;
    }

    static std::string joinEventTexts(const std::string& s1, const std::string& s2, const std::string& s3,
                                      const std::string& s4);

private:
    JniService();
    void resumeSound();
    static void runOutcome(Callback& outcome, Callback& other);

    Callback shareSuccess;
    Callback shareFail;
    Callback videoSuccess;
    Callback videoFail;
    bool todayVideoOver = false;

    std::unique_ptr<BridgeBackend> backend_;
    Callback resumeSound_;
};
