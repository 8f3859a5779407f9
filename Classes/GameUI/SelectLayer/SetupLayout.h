#pragma once
// Reports the members a setup screen expects from its layout but did not get:
// one line naming each, then the assertion line of the caller's source module.
// The screen goes on without them (every use checks for null).

#include <initializer_list>
#include <utility>

#include "engine/base/Log.h"

namespace frond {
class Node;
}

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

}  // namespace setup

#define SETUP_REPORT_MISSING(OWNER, ...) \
    ::setup::reportMissingMembers(OWNER, __VA_ARGS__, __FILE__, __func__, __LINE__)
