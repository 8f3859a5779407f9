#pragma once
// Helpers for widget tests: a fixture that starts every test with the press
// gate open and no press sound hook, plain-colour pictures, buttons placed by
// their centre, and a log of the control events a button sends, written as
// "<name> <event>" lines.

#include <cstdint>
#include <string>
#include <vector>

#include "engine-additions/ControlButtonAdditions.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineFixture.h"

namespace ui_test {

using EventLog = std::vector<std::string>;

inline const char* eventName(frond::ControlEvent event) {
    switch (event) {
        case frond::ControlEvent::TouchDown: return "down";
        case frond::ControlEvent::DragInside: return "dragInside";
        case frond::ControlEvent::DragOutside: return "dragOutside";
        case frond::ControlEvent::TouchUpInside: return "upInside";
        case frond::ControlEvent::TouchUpOutside: return "upOutside";
        case frond::ControlEvent::TouchCancel: return "cancel";
        case frond::ControlEvent::ValueChanged: return "valueChanged";
    }
    return "?";
}

// Writes every control event of `control` into `log` as "<name> <event>".
inline void recordEvents(frond::Control* control, const std::string& name, EventLog& log) {
    using frond::ControlEvent;
    control->addTargetWithActionForControlEvents(
        control, [name, &log](frond::Ref*, ControlEvent event) { log.push_back(name + " " + eventName(event)); },
        {ControlEvent::TouchDown, ControlEvent::DragInside, ControlEvent::DragOutside, ControlEvent::TouchUpInside,
         ControlEvent::TouchUpOutside, ControlEvent::TouchCancel, ControlEvent::ValueChanged});
}

// The lines of `log` that end in " <event>".
inline EventLog linesWith(const EventLog& log, const std::string& event) {
    EventLog out;
    for (const std::string& line : log) {
        if (line.ends_with(" " + event)) out.push_back(line);
    }
    return out;
}

// A picture of one colour.
inline frond::Texture2D* solidTexture(int width, int height, std::uint32_t rgba = 0xFF3366CCu) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), rgba);
    return frond::Texture2D::createWithRGBA(width, height, pixels.data(), "solid");
}

inline frond::Sprite* solidSprite(float width, float height) {
    return frond::Sprite::createWithTexture(solidTexture(static_cast<int>(width), static_cast<int>(height)));
}

inline frond::Scale9Sprite* solidBackground(float width, float height) {
    auto* frame = frond::SpriteFrame::createWithTexture(solidTexture(static_cast<int>(width), static_cast<int>(height)));
    return frond::Scale9Sprite::createWithSpriteFrame(frame);
}

// A button of `size` centred at `centre` in `parent`, with a background.
inline frond::ControlButton* addButton(frond::Node* parent, const frond::Vec2& centre,
                                       const frond::Size& size = frond::Size(100, 60)) {
    frond::ControlButton* button = frond::ControlButton::create(solidBackground(size.width, size.height));
    button->setPreferredSize(size);
    button->setPosition(centre);
    parent->addChild(button);
    return button;
}

// Every test starts and ends with the process-wide button state at rest.
class WidgetTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resetButtonAdditions();
    }
    void TearDown() override {
        EngineTest::TearDown();
        resetButtonAdditions();
    }
    static void resetButtonAdditions() {
        frond::ControlButtonAdditions::setPushDownEnable(true);
        frond::ControlButtonAdditions::setSoundCallback(nullptr);
    }
};

}  // namespace ui_test
