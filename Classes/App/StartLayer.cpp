#include "App/StartLayer.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "App/MatchPersistence.h"
#include "Data/CsvFileStream.h"
#include "Data/ProfileDao.h"
#include "GameUI/LoginLayer/LoginLayer.h"
#include "GameUI/Main/MainLayer.h"
#include "GameUI/Main/ResumeDialog.h"
#include "Scene/SceneManager.h"
#include "Service/PropertiesService.h"
#include "Service/SoundService.h"
#include "Service/UiService.h"
#include "Util/StringUtil.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

using namespace frond;

namespace {
constexpr const char* kLogosKey = "logos";
constexpr const char* kPictureMark = ".png";
constexpr int kResumeDialogZ = 1000;  // above the menu's own settings panel
}  // namespace

StartLayer::StartLayer() {
    // Every accepted button press of the app plays "yx_Button" from now on.
    SoundService::installPressSoundHook();
    // The first use loads every data table, while the splash is up.
    CsvFileStream::getInstance();
}

bool StartLayer::init() {
    if (!Layer::init()) return false;
    count = 0;
    items.clear();
    StringUtil::splitString(PropertiesService::getInstance()->getDataForKey(kLogosKey), ";", items);
    scheduleOnce([this](float) { showBg(); }, 0, "showBg");
    return true;
}

float StartLayer::parseSeconds(const std::string& text, bool& problem) {
    problem = false;
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise reject a good time.
    errno = 0;
    const float seconds = std::strtof(begin, &end);
    // An unmoved end pointer means no number was read, as with "abc". The other tests turn away
    // values such as 1e50, "inf", "nan" and -1, which could not serve as a delay.
    if (end == begin || errno == ERANGE || !std::isfinite(seconds) || seconds < 0) {
        problem = true;
        return 0;
    }
    return seconds;
}

void StartLayer::showBg() {
    // With two entries, the calls at count 0 and 1 show them and the third call, at count 2, hands
    // over. An empty list hands over on the first call.
    if (count >= items.size()) {
        scheduleOnce([this](float) { onReplace(); }, 0, "onReplace");
        return;
    }
    if (!backdrop) {
        backdrop = LayerColor::create(Color4B(255, 255, 255, 255), kDesignWidth, kDesignHeight);
        addChild(backdrop);
    }
    const std::string& entry = items[count];
    std::vector<std::string> pieces;
    StringUtil::splitString(entry, ",", pieces);
    const std::string picture = pieces.empty() ? std::string() : pieces[0];

    // An entry whose first piece lacks the mark is only a pause: a logo shown earlier stays up for
    // its time.
    if (picture.find(kPictureMark) != std::string::npos) {
        // The cache logs a picture it cannot find; the backdrop then stays as it is.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)) {
            if (logoSprite) {
                logoSprite->setSpriteFrame(frame);
            } else {
                logoSprite = Sprite::createWithSpriteFrame(frame);
                UiService::nodeScaleAdjust(logoSprite, true);
                backdrop->addChild(logoSprite);
            }
            const Size area = backdrop->getContentSize();
            logoSprite->setPosition(area.width / 2, area.height / 2);
        } else {
            log::error("StartLayer: logo picture %s cannot be shown; the splash goes on", picture.c_str());
        }
    }

    float seconds = 0;
    if (pieces.size() < 2) {
        log::error("StartLayer: logos entry \"%s\" has no time; it lasts 0 s", entry.c_str());
    } else {
        bool problem = false;
        seconds = parseSeconds(pieces[1], problem);
        if (problem) log::error("StartLayer: logos entry \"%s\" has no valid time; it lasts 0 s", entry.c_str());
    }
    // A key per entry: the scheduler keeps one call-back per key, and the running
    // step's key must not be reused by the next one (two entries may share a picture).
    const std::string key = picture + "#" + std::to_string(count);
    scheduleOnce([this](float) { showBg(); }, seconds, key);
    // Moved on only after the key has used this entry's index, as in "a.png#0"; the queued call
    // then reads the next one.
    ++count;
}

void StartLayer::onReplace() {
    const bool hasGuest = ProfileDao::getInstance()->hasGuest();
    Layer* next = hasGuest ? static_cast<Layer*>(MainLayer::createInstance())
                           : static_cast<Layer*>(LoginLayer::createInstance());
    if (!next) {
        log::error("StartLayer: the %s could not be loaded; the splash stays", hasGuest ? "main menu" : "login screen");
        return;
    }
    // A match cut off by a kill is offered again over the menu (an unreadable save is dropped, logged).
    if (hasGuest) {
        if (std::optional<MatchSnapshot> saved = match_persistence::loadSavedMatch()) {
            if (ResumeDialog* dialog = ResumeDialog::createInstance(*saved)) next->addChild(dialog, kResumeDialogZ);
        }
    }
    SceneManager::getInstance()->replaceScene(next);
}
