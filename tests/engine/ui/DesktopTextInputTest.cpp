// Typing on the desktop keyboard into an edit box: SDL's text and key events
// reach the box that is being edited, and only while it is.

#include <SDL.h>

#include <cstring>

#include "WidgetTestSupport.h"
#include "engine/platform/desktop/DesktopTextInput.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

using namespace frond;
using namespace ui_test;

namespace {

SDL_Event textEvent(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // One byte is held back for the terminator, and strncpy fills the rest with zeros when the
    // text is shorter, as it is here.
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    return event;
}

SDL_Event keyEvent(SDL_Keycode key, bool down = true) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

class DesktopTextInputTest : public WidgetTest {
protected:
    EditBox* addBox() {
        EditBox* box = EditBox::create(Size(300, 60), solidBackground(40, 40));
        box->setMaxLength(8);
        box->setPosition(360, 640);
        scene()->addChild(box);
        return box;
    }
};

// "Jö" and "rg" make "Jörg", and one backspace leaves "Jör". Releasing the key is also claimed by
// the box, so it does not reach the game, but it must not delete a second letter. Return is
// claimed and ends the editing.
TEST_F(DesktopTextInputTest, TypedTextBackspaceAndReturnReachTheBoxBeingEdited) {
    EditBox* box = addBox();
    tap(box);

    EXPECT_TRUE(desktop::routeTextInput(textEvent("Jö")));
    EXPECT_TRUE(desktop::routeTextInput(textEvent("rg")));
    EXPECT_TRUE(desktop::routeTextInput(keyEvent(SDLK_BACKSPACE)));
    EXPECT_TRUE(desktop::routeTextInput(keyEvent(SDLK_BACKSPACE, false)));
    EXPECT_EQ(box->getText(), "Jör");
    EXPECT_TRUE(desktop::routeTextInput(keyEvent(SDLK_RETURN)));

    EXPECT_FALSE(box->isEditing());
}

// A false result leaves the event to the game. Before the tap that holds for text and backspace
// alike; once the box is being edited, Escape is still passed on and leaves the text as it was.
TEST_F(DesktopTextInputTest, WithNoBoxBeingEditedKeysStayGameKeys) {
    EditBox* box = addBox();

    EXPECT_FALSE(desktop::routeTextInput(textEvent("x")));
    EXPECT_FALSE(desktop::routeTextInput(keyEvent(SDLK_BACKSPACE)));
    tap(box);
    EXPECT_FALSE(desktop::routeTextInput(keyEvent(SDLK_ESCAPE)));

    EXPECT_EQ(box->getText(), "");
}

}  // namespace
