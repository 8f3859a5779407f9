/*
 * Tells UI scripts where a node's timeline manager is: UiBase screens answer themselves, other
 * nodes through their user object, possibly with null.
 */
#include "App/GameScriptSettings.h"

#include "UiBase/UiBase.h"

frond::UiScriptSettings gameScriptSettings() {
    frond::UiScriptSettings settings;
    settings.timelineManagerOf = [](frond::Node* node) -> frond::TimelineManager* {
        if (auto* screen = dynamic_cast<UiBase*>(node)) return screen->getAnimationManager();
        return dynamic_cast<frond::TimelineManager*>(node->getUserObject());
    };
    return settings;
}
