/*
 * Forwards effect names to a function kept in a function-local static, so it is constructed on
 * first use, whatever the start-up order.
 */
#include "Service/MatchSound.h"

namespace {
MatchSound::EffectPlayer& player() {
    static MatchSound::EffectPlayer installed;
    return installed;
}
}  // namespace

void MatchSound::playEffect(const std::string& effectName) {
    if (player()) player()(effectName);
}

MatchSound::EffectPlayer MatchSound::setEffectPlayer(EffectPlayer newPlayer) {
    EffectPlayer old = std::move(player());
    player() = std::move(newPlayer);
    return old;
}
