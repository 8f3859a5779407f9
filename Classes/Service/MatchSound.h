#pragma once
// MatchSound: the one place the match and its views play sound effects
// ("yx_Start", "yx_End", "yx_dice"). The effect player is replaceable: it does
// nothing until the game's sound service is wired in at start-up, and tests
// install a recorder.

#include <functional>
#include <string>

class MatchSound {
public:
    using EffectPlayer = std::function<void(const std::string& effectName)>;

    // Plays the effect once (not looped) through the installed player.
    static void playEffect(const std::string& effectName);
    // Installs the player; an empty one plays nothing. Returns the previous one.
    static EffectPlayer setEffectPlayer(EffectPlayer player);
};
