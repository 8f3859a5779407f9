// JniService: the bridge's rules on top of whichever backend is installed.

#include "Service/JniService.h"

#include <cmath>

#include "Service/Bridge/BridgeBackend.h"
#include "Service/Bridge/DesktopBridge.h"
#include "engine/base/Log.h"

using namespace frond;

namespace {

constexpr const char* kDefaultDeviceId = "Kestra";

}  // namespace

JniService* JniService::getInstance() {
    static JniService* instance = new JniService();
    return instance;
}

JniService::JniService() {
#if !defined(__ANDROID__)
    backend_ = std::make_unique<DesktopBridge>();
#endif
}

void JniService::setBackend(std::unique_ptr<BridgeBackend> backend) { backend_ = std::move(backend); }

void JniService::runOutcome(Callback& outcome, Callback& other) {
    // One outcome per arming: both of the pair are disarmed before the call-back runs
    // (it may arm new ones), so a late second report cannot run the other one.
    Callback armed = std::move(outcome);
    outcome = nullptr;
    other = nullptr;
    if (armed) armed();
}

void JniService::resumeSound() {
    if (resumeSound_) resumeSound_();
}

std::string JniService::joinEventTexts(const std::string& s1, const std::string& s2, const std::string& s3,
                                       const std::string& s4) {
    // Built without a length limit: a long text reaches the Java part whole.
    return s1 + "," + s2 + "," + s3 + "," + s4;
}

// ---- Outgoing ---------------------------------------------------------------------

void JniService::playAD() {
    if (backend_) backend_->playAd();
}

void JniService::queryIsTodayVideoOver() {
    if (backend_) backend_->isTodayVideoOver();
}

std::string JniService::getMyDeviceId() {
    std::optional<std::string> id = backend_ ? backend_->getMyDeviceId() : std::nullopt;
    if (!id || id->empty()) return kDefaultDeviceId;
    return *id;
}

void JniService::exitGame() {
    // The log lines tell on a device whether the Java part has the method; the first
    // comes before the call, which may end the process.
    const bool found = backend_ && backend_->exitGame([] { log::info("jni:has method"); });
    if (!found) log::info("jni:no method");
    log::info("jni-javamethod finish");
}

void JniService::httpUrl(const char* url) {
    if (backend_) backend_->httpUrl(url ? url : "");
}

void JniService::bbs() {
    if (backend_) backend_->bbs();
}

void JniService::moreGame() {
    if (backend_) backend_->moreGame();
}

void JniService::getLanguage() {
    if (backend_) backend_->getLocalLanguage();
}

void JniService::getNation() {
    if (backend_) backend_->getLocalCountry();
}

void JniService::share(int kind, const char* a, const char* b, const char* c, Callback success, Callback fail) {
    shareSuccess = std::move(success);
    shareFail = std::move(fail);
    if (backend_) backend_->share(kind, a ? a : "", b ? b : "", c ? c : "");
}

void JniService::playVideo(Callback success, Callback fail) {
    videoSuccess = std::move(success);
    videoFail = std::move(fail);
    // Without a Java video the player is not made to wait: it counts as watched.
    if (!backend_ || !backend_->playVideo()) videoSuccessCallback();
}

void JniService::onEventOneByOne(int id, const std::string& s1, const std::string& s2, const std::string& s3,
                                 const std::string& s4) {
    if (backend_) backend_->onEventNew(id, joinEventTexts(s1, s2, s3, s4));
}

void JniService::onEventNum(int id, int value, const std::string& s1, const std::string& s2, const std::string& s3,
                            const std::string& s4) {
    if (backend_) backend_->onEventNewValue(id, value, joinEventTexts(s1, s2, s3, s4));
}

void JniService::onEventDiamond(float amount, int label, int kind) {
    if (backend_) backend_->onEvent(amount, std::to_string(label), kind);
}

void JniService::onEventDiamondByBuy(float amount, int label) { onEventDiamond(amount, label, 1); }

void JniService::onEventDiamondByOther(int amount, int label) { onEventDiamond(static_cast<float>(amount), label, 2); }

void JniService::onEventDiamondByCost(int amount, int label) { onEventDiamond(static_cast<float>(amount), label, 3); }

void JniService::onEventRMBCost(float amount) { onEventDiamond(amount, 0, 4); }

void JniService::onEventCross(float amount, int label) {
    if (!backend_ || !std::isfinite(amount)) return;
    const long rounded = std::lround(std::fmax(std::fmin(amount, 2147483647.0f), -2147483648.0f));
    backend_->onEventInt(static_cast<int>(rounded), std::to_string(label), 0);
}

// ---- Call-backs -----------------------------------------------------------------------

void JniService::shareSuccessCallback() { runOutcome(shareSuccess, shareFail); }

void JniService::shareFailCallback() { runOutcome(shareFail, shareSuccess); }

void JniService::videoSuccessCallback() {
    runOutcome(videoSuccess, videoFail);
    resumeSound();
}

void JniService::videoFailCallback() {
    runOutcome(videoFail, videoSuccess);
    resumeSound();
}

// ---- Answers --------------------------------------------------------------------------
// The Java part answers these; nothing in the game uses the answers yet.

void JniService::receiveLocalCountry(const std::string& country) { log::debug("jni: local country %s", country.c_str()); }

void JniService::receiveLocalLanguage(const std::string& language) {
    log::debug("jni: local language %s", language.c_str());
}

void JniService::receiveHttpResponse(const std::string& message) {
    log::debug("jni: http response of %zu bytes", message.size());
}

void JniService::receiveGoods(const std::string& goods) { log::debug("jni: goods of %zu bytes", goods.size()); }
