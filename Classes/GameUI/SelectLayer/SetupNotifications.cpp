/*
 * Turns the choices made in the setup dialogs into notifications. The player count and the game
 * start travel as pointers inside an EventCustom of the same name, while the cancel carries no
 * data.
 */
#include "GameUI/SelectLayer/SetupNotifications.h"

#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"

using namespace frond;

namespace setup {

void postPlayerCount(int playerCount) {
    EventCustom* event = EventCustom::create(kSelectPlayerCount, &playerCount);
    NotificationCenter::getInstance()->postNotification(kSelectPlayerCount, event);
}

void postCancelSelectColor() { NotificationCenter::getInstance()->postNotification(kCancelSelectColor); }

void postGameStart(std::vector<int>& colors, std::vector<std::string>& names) {
    // The menu reads four entries of each list; a shorter one would send it past the end.
    if (colors.size() != kSeatEntries || names.size() != kSeatEntries) {
        log::error("setup: game_start needs 4 colours and 4 names, has %zu and %zu; not posted", colors.size(),
                   names.size());
        return;
    }
    // The map holds the addresses of the caller's own vectors, so whatever a receiver changes
    // through them also changes the caller's lists.
    GameStartPayload payload{{kColorDataKey, &colors}, {kNameDataKey, &names}};
    EventCustom* event = EventCustom::create(kGameStart, &payload);
    NotificationCenter::getInstance()->postNotification(kGameStart, event);
}

}  // namespace setup
