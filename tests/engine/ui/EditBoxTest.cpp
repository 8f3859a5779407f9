// Typing a name into an edit box: the character limit with letters of every
// UTF-8 length, deleting, the placeholder, and what the delegate hears while
// the player taps in, types, presses return or taps elsewhere.

#include <ostream>

#include "WidgetTestSupport.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

using namespace frond;
using namespace ui_test;

namespace {

// Puts every callback into one list of strings, so that a single comparison checks the order, the
// number of calls and the text they carried.
class RecordingDelegate : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    // This callback is not given the text, so it is read from the box. An empty box is therefore
    // recorded as "ended " with a trailing space.
    void editBoxEditingDidEnd(EditBox* box) override { calls.push_back("ended " + box->getText()); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    std::vector<std::string> calls;
};

// The name box of the guest profile: 300 × 60 at (360, 640), at most 8 characters.
EditBox* addNameBox(Scene* scene) {
    EditBox* box = EditBox::create(Size(300, 60), solidBackground(40, 40));
    box->setFont("Fonts/Dirty Headline.ttf", 28);
    box->setPlaceholderFont("Fonts/Dirty Headline.ttf", 28);
    box->setInputMode(EditBox::InputMode::SingleLine);
    box->setPlaceHolder("Enter Name Here");
    box->setMaxLength(8);
    box->setPosition(360, 640);
    scene->addChild(box);
    return box;
}

struct TypingCase {
    const char* description;
    std::vector<std::string> typed;  // one insertText call each; "⌫" deletes backward
    std::string expected;
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.description; }

// The limit counts characters, not bytes: 日本語 and two emoji make five, so three letters of
// "abcdef" still fit. In the malformed case C3 announces a second byte that 28 is not, so C3 is
// dropped and 28 stays as "("; FF never occurs in UTF-8. The literal is split because a hex escape
// would go on to swallow a following B or C.
const TypingCase kTyping[] = {
    {"eight two-byte letters fill the box", {"ÄÖÜßéèçñ"}, "ÄÖÜßéèçñ"},
    {"a ninth letter is refused", {"ÄÖÜßéèçñ", "x"}, "ÄÖÜßéèçñ"},
    {"ten letters at once are cut after the eighth", {"ÄÖÜßéèçñàá"}, "ÄÖÜßéèçñ"},
    {"one letter at a time stops at eight", {"Ä", "Ö", "Ü", "ß", "é", "è", "ç", "ñ", "à"}, "ÄÖÜßéèçñ"},
    {"three- and four-byte characters count as one each", {"日本語😀😀abcdef"}, "日本語😀😀abc"},
    {"backspace removes a whole character", {"Zoë", "⌫"}, "Zo"},
    {"after a backspace there is room again", {"ÄÖÜßéèçñ", "⌫", "z"}, "ÄÖÜßéèçz"},
    {"backspace on an empty box does nothing", {"⌫"}, ""},
    {"malformed bytes are dropped, not counted", {"A\xC3\x28" "B\xFF" "C"}, "A(BC"},
    {"a line break ends the line", {"Ann\nLee"}, "Ann"},
};

class EditBoxTypingTest : public WidgetTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(EditBoxTypingTest, TheTextKeepsAtMostEightCharacters) {
    EditBox* box = addNameBox(scene());
    // The tap starts the editing, so that the pieces arrive as they would from a keyboard.
    tap(box);
    for (const std::string& piece : GetParam().typed) {
        if (piece == "⌫") {
            box->deleteBackward();
        } else {
            box->insertText(piece);
        }
    }
    EXPECT_EQ(box->getText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Typing, EditBoxTypingTest, ::testing::ValuesIn(kTyping));

class EditBoxTest : public WidgetTest {};

// The caret is visible just as long as the editing lasts. Return closes the box first, so "ended"
// with the final text comes before "return".
TEST_F(EditBoxTest, TapTypeAndReturnTellTheDelegateInOrder) {
    EditBox* box = addNameBox(scene());
    RecordingDelegate delegate;
    box->setDelegate(&delegate);

    tap(box);
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(box->getCaret()->isVisible());
    box->insertText("Ida");
    // "Ida" has taken three of the eight places, so the text is cut after "é" and the delegate
    // hears the shortened result, not what was typed. The backspace below then takes that "é"
    // away.
    box->insertText("ÄÖÜßéèç");  // only five fit
    box->insertText("x");        // refused: no change, no call
    box->deleteBackward();
    box->pressReturn();

    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(box->getCaret()->isVisible());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", "changed Ida", "changed IdaÄÖÜßé", "changed IdaÄÖÜß",
                                                        "ended IdaÄÖÜß", "return"}));
}

// A single tap does two jobs: it closes the box and presses the button below. The delegate hears
// "ended" but no "return", which is kept for the return key.
TEST_F(EditBoxTest, ATapElsewhereEndsEditingAndReachesWhatIsThere) {
    EditBox* box = addNameBox(scene());
    RecordingDelegate delegate;
    box->setDelegate(&delegate);
    EventLog log;
    ControlButton* button = addButton(scene(), Vec2(360, 200));
    recordEvents(button, "button", log);

    tap(box);
    box->insertText("Bo");
    tapAt(Vec2(360, 200));

    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", "changed Bo", "ended Bo"}));
    EXPECT_EQ(log, (EventLog{"button down", "button upInside"}));
}

// The two labels take turns, and setText has to switch them even though the box is never opened
// here. Emptying the text brings the placeholder back.
TEST_F(EditBoxTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    EditBox* box = addNameBox(scene());
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(box->getPlaceholderLabel()->getString(), "Enter Name Here");
    EXPECT_FALSE(box->getTextLabel()->isVisible());

    box->setText("Mia");
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(box->getTextLabel()->getString(), "Mia");

    box->setText("");
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
}

TEST_F(EditBoxTest, SetTextKeepsTheLimitAndDoesNotTellTheDelegate) {
    EditBox* box = addNameBox(scene());
    RecordingDelegate delegate;
    box->setDelegate(&delegate);

    // Eleven letters go in and the first eight stay. Unlike insertText, this call comes from the
    // program, so the delegate is told nothing.
    box->setText("Maximiliane");

    EXPECT_EQ(box->getText(), "Maximili");
    EXPECT_TRUE(delegate.calls.empty());
}

// While it is edited the box is the platform's receiver of typed text. Leaving the scene has to
// clear that pointer, or later keys would go to a box that is no longer shown, and it ends the
// editing just as a tap elsewhere does.
TEST_F(EditBoxTest, EditingHoldsThePlatformTextInputAndLeavingTheSceneReleasesIt) {
    EditBox* box = addNameBox(scene());
    RecordingDelegate delegate;
    box->setDelegate(&delegate);

    tap(box);
    EXPECT_EQ(platform::getTextInputReceiver(), box);
    box->removeFromParent();

    EXPECT_EQ(platform::getTextInputReceiver(), nullptr);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", "ended "}));
}

TEST_F(EditBoxTest, OpeningASecondBoxEndsEditingInTheFirst) {
    EditBox* first = addNameBox(scene());
    EditBox* second = addNameBox(scene());
    // Both boxes are created at the same place with the second on top, so it is moved away to let
    // the tap reach the first.
    second->setPosition(360, 900);
    RecordingDelegate firstDelegate;
    first->setDelegate(&firstDelegate);

    tap(first);
    // Opened by a call and not by a tap, so the first box has to close because the second takes
    // over the input, not because a touch landed outside it.
    second->openKeyboard();

    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    // The first box gives up the input when it closes, and that must not clear the receiver that
    // the second has become.
    EXPECT_EQ(platform::getTextInputReceiver(), second);
    EXPECT_EQ(firstDelegate.calls, (std::vector<std::string>{"began", "ended "}));
    second->closeKeyboard();
    EXPECT_EQ(platform::getTextInputReceiver(), nullptr);
}

TEST_F(EditBoxTest, ADisabledBoxDoesNotOpen) {
    EditBox* box = addNameBox(scene());
    box->setEnabled(false);
    tap(box);
    EXPECT_FALSE(box->isEditing());
}

}  // namespace
