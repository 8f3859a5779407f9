#pragma once
// What the setup screens do with their layouts once loaded: report the members
// they expect but did not get (one line naming each, then the assertion line of
// the caller's source module; the screen goes on without them, every use checks
// for null), and outline the titles of their big buttons.

#include <initializer_list>
#include <utility>

#include "Service/UiService.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

namespace setup {

using ExpectedMember = std::pair<const char*, const frond::Node*>;

inline int reportMissingMembers(const char* owner, std::initializer_list<ExpectedMember> members, const char* file,
                                const char* function, int line) {
    int missing = 0;
    for (const auto& [name, node] : members) {
        if (node) continue;
        frond::log::error("%s: the layout has no %s", owner, name);
        frond::log::assertion(file, function, line);
        ++missing;
    }
    return missing;
}

// Gives the titles of the buttons named `names` below `root` the dark outline
// of the game's buttons; names the layout lacks are skipped.
inline void outlineButtonTitles(frond::Node* root, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        UiService::setLabelOutLine(dynamic_cast<frond::ControlButton*>(root->findDescendantByName(name)));
    }
}

}  // namespace setup

#define SETUP_REPORT_MISSING(OWNER, ...) \
    ::setup::reportMissingMembers(OWNER, __VA_ARGS__, __FILE__, __func__, __LINE__)
