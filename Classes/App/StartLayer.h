#pragma once
// StartLayer: the logo splash, the first screen after launch.
//
// Its construction installs the control buttons' press sound and loads the data
// tables (so the menus find them in memory). It then shows the entries of the
// property "logos" in turn on a white backdrop — "picture,seconds;picture,seconds"
// — and replaces itself with the main menu when a guest profile exists (stored
// "createGuest" non-zero), else with the login screen.
//
// Bad entries never stop the splash (each gets one log line):
// - an entry without a time shows its picture for 0 s;
// - a time that is not a number of seconds ≥ 0 counts as 0 s;
// - a picture that cannot be loaded leaves the backdrop as it is for the entry's time.
// Every step runs under a key of its own, so two entries with the same picture
// still follow each other.

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace frond {
class LayerColor;
class Sprite;
}  // namespace frond

class StartLayer : public frond::Layer {
public:
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;

    FROND_CREATE_FUNC(StartLayer)
    bool init() override;

    // One step of the splash (scheduler only): shows entry `count`, or hands over.
    void showBg();
    // Replaces the splash with the login screen or the main menu (scheduler only).
    void onReplace();

    // Reads for tests and tools.
    const std::vector<std::string>& getItems() const { return items; }
    unsigned getCount() const { return count; }
    frond::Sprite* getLogoSprite() const { return logoSprite; }
    frond::LayerColor* getBackdrop() const { return backdrop; }

    // The delay of one entry's time text; `problem` is set when the text was not
    // a number of seconds ≥ 0 (the delay is then 0).
    static float parseSeconds(const std::string& text, bool& problem);

protected:
    StartLayer();

private:
    frond::Sprite* logoSprite = nullptr;    // child of the backdrop
    frond::LayerColor* backdrop = nullptr;  // child of this layer
    std::vector<std::string> items;         // the "logos" entries
    unsigned count = 0;                     // index of the next entry to show
};
