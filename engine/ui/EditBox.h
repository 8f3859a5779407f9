#pragma once
// EditBox: a one-line text field on a nine-slice background.
//
// A tap opens editing: the box takes the platform's text input (SDL text input
// on desktop) and shows a blinking caret after the text; the return key, a tap
// outside the box (even one that a button above takes), or leaving the scene
// ends it. Typed text arrives through insertText and deleteBackward (the
// platform calls them; tests call them the same way). While the text is empty
// the placeholder shows in its own font and colour.
//
// The maximum length counts characters (UTF-8 code points), not bytes: with a
// limit of 8, "ÄÖÜßéèçñ" fits and a ninth character is refused. Text that would
// go past the limit is cut at the limit; malformed UTF-8 bytes are dropped. The
// limit holds for setText too. In single-line mode (the default) a line break
// in typed text acts as the return key.
//
// The delegate (not owned) hears: editing began, every change of the text made
// by typing (not by setText), editing ended, and the return key (after the end).

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/math/Color.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Control.h"

namespace frond {

class EditBox;
class Label;
class Scale9Sprite;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) {}
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
    virtual void editBoxEditingDidEnd(EditBox* editBox) {}
    virtual void editBoxReturn(EditBox* editBox) {}
};

class EditBox : public Control, public platform::TextInputReceiver {
public:
    enum class InputMode {
        SingleLine,  // a line break ends editing
        Any,         // the return key starts a new line
    };
    // Space between the box's left edge and the text.
    static constexpr float kTextPadding = 8;
    static constexpr float kCaretBlinkSeconds = 0.5f;
    // The fixed priority of the listener that notices taps outside while editing.
    static constexpr int kOutsideTouchPriority = -100;

    // `background` null: no background.
    static EditBox* create(const Size& size, Scale9Sprite* background);
    // A nine-slice background of the sprite frame `backgroundFrame`.
    static EditBox* create(const Size& size, const std::string& backgroundFrame);
    virtual bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);
    ~EditBox() override;

    // ---- Text ------------------------------------------------------------------
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // "" is the default font.
    void setFont(const std::string& fontFile, float fontSize);
    void setFontName(const std::string& fontFile);
    void setFontSize(float fontSize);
    void setFontColor(const Color3B& color);

    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFont(const std::string& fontFile, float fontSize);
    void setPlaceholderFontName(const std::string& fontFile);
    void setPlaceholderFontSize(float fontSize);
    void setPlaceholderFontColor(const Color3B& color);

    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    // In characters; 0 or less: no limit.
    void setMaxLength(int maxLength);
    int getMaxLength() const { return maxLength_; }

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // ---- Editing ---------------------------------------------------------------
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return editing_; }

    // platform::TextInputReceiver
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void pressReturn() override;
    void setComposingText(const std::string& utf8) override;
    void onTextInputLost() override;

    // ---- Parts (tests, tools) --------------------------------------------------
    Label* getTextLabel() const { return textLabel_.get(); }
    Label* getPlaceholderLabel() const { return placeholderLabel_.get(); }
    Node* getCaret() const { return caret_.get(); }
    Scale9Sprite* getBackground() const { return background_.get(); }

    void setContentSize(const Size& size) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void onExit() override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override {}

protected:
    EditBox() = default;

private:
    // Ends editing; `releaseInput` false when the platform already took the input away.
    void endEditing(bool releaseInput);
    void changeText(std::string text);
    void updateDisplay();
    void blinkCaret(float);
    // While editing: a listener that ends editing on a touch outside the box.
    void watchTouchesElsewhere(bool watch);

    std::string text_;
    std::string composing_;
    std::string placeholder_;
    InputMode inputMode_ = InputMode::SingleLine;
    int maxLength_ = 0;
    EditBoxDelegate* delegate_ = nullptr;  // not owned
    bool editing_ = false;

    RefPtr<Scale9Sprite> background_;
    RefPtr<Label> textLabel_;
    RefPtr<Label> placeholderLabel_;
    RefPtr<Node> caret_;
    RefPtr<EventListenerTouchOneByOne> outsideListener_;
};

}  // namespace frond
