/*
 * The box keeps the entered text apart from the text an input method is still composing, and
 * updateDisplay shows the two joined, or the placeholder when both are empty. Typed input is
 * cleaned and cut to the limit, then goes through changeText, which tells the delegate; setText
 * changes the text silently. A tap opens an editing session made of platform input, a listener for
 * touches elsewhere and a blinking caret. Its normal ways out meet in endEditing, which takes
 * these down before it tells the delegate.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Utf8Text.h"

namespace frond {

namespace {
constexpr float kDefaultFontSize = 24;
constexpr Color3B kDefaultPlaceholderColor{166, 166, 166};
const char* const kBlinkKey = "EditBox.caret";

// The caret: a thin bar in the text's colour.
class CaretNode : public Node {
public:
    FROND_CREATE_FUNC(CaretNode)
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override {
        const Color3B c = getDisplayedColor();
        renderer.drawSolidRect(nodeToWorld, Rect(Vec2(), getContentSize()), Color4B(c, getDisplayedOpacity()));
    }

protected:
    CaretNode() = default;
};
}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    auto* box = new (std::nothrow) EditBox();
    if (box && box->initWithSizeAndBackgroundSprite(size, background)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

EditBox* EditBox::create(const Size& size, const std::string& backgroundFrame) {
    return create(size, Scale9Sprite::createWithSpriteFrameName(backgroundFrame));
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background) {
    if (!Control::init()) return false;
    background_ = background;
    // A null background is accepted and leaves a box with text alone.
    if (background_) addChild(background_, 0);
    textLabel_ = Label::createWithTTF("", "", kDefaultFontSize);
    placeholderLabel_ = Label::createWithTTF("", "", kDefaultFontSize);
    caret_ = CaretNode::create();
    if (!textLabel_ || !placeholderLabel_ || !caret_) return false;
    placeholderLabel_->setTextColor(Color4B(kDefaultPlaceholderColor, 255));
    for (Label* label : {textLabel_.get(), placeholderLabel_.get()}) {
        label->setAnchorPoint(Vec2(0, 0.5f));
        addChild(label, 1);
    }
    caret_->setAnchorPoint(Vec2(0, 0.5f));
    caret_->setVisible(false);
    addChild(caret_, 2);
    // Comes last, because the override below lays out the labels and the caret, which must exist
    // by then.
    setContentSize(size);
    return true;
}

EditBox::~EditBox() {
    // The platform and the touch listener both refer to this object by plain pointer, so both are
    // let go here. Unlike endEditing, this does not call the delegate.
    platform::stopTextInput(this);
    watchTouchesElsewhere(false);
}

// ---- Text ---------------------------------------------------------------------

void EditBox::setText(const std::string& text) {
    // Cleaned before it is cut, so the limit counts code points of valid UTF-8 and not bytes: with
    // a limit of 3, "año1" keeps "año", which is four bytes long.
    std::string clean = utf8::sanitizeUtf8(text);
    if (maxLength_ > 0) clean = utf8::truncateToCodePoints(clean, static_cast<std::size_t>(maxLength_));
    text_ = std::move(clean);
    updateDisplay();
}

void EditBox::setFont(const std::string& fontFile, float fontSize) {
    setFontName(fontFile);
    setFontSize(fontSize);
}

void EditBox::setFontName(const std::string& fontFile) {
    textLabel_->setFontFile(fontFile);
    updateDisplay();
}

void EditBox::setFontSize(float fontSize) {
    textLabel_->setFontSize(fontSize);
    updateDisplay();
}

void EditBox::setFontColor(const Color3B& color) {
    textLabel_->setTextColor(Color4B(color, 255));
    caret_->setColor(color);
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = utf8::sanitizeUtf8(text);
    updateDisplay();
}

void EditBox::setPlaceholderFont(const std::string& fontFile, float fontSize) {
    setPlaceholderFontName(fontFile);
    setPlaceholderFontSize(fontSize);
}

void EditBox::setPlaceholderFontName(const std::string& fontFile) {
    placeholderLabel_->setFontFile(fontFile);
    updateDisplay();
}

void EditBox::setPlaceholderFontSize(float fontSize) {
    placeholderLabel_->setFontSize(fontSize);
    updateDisplay();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) { placeholderLabel_->setTextColor(Color4B(color, 255)); }

void EditBox::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    // Zero or less means no limit. A text that is too long is cut by passing it through setText
    // again, so the delegate hears nothing of it.
    if (maxLength_ > 0 && utf8::countCodePoints(text_) > static_cast<std::size_t>(maxLength_)) setText(text_);
}

void EditBox::setContentSize(const Size& size) {
    // The base class stores the size first, since updateDisplay reads it back through
    // getContentSize.
    Control::setContentSize(size);
    if (background_) {
        background_->setAnchorPoint(Vec2(0.5f, 0.5f));
        background_->setPreferredSize(size);
        background_->setPosition(size.width / 2, size.height / 2);
    }
    updateDisplay();
}

void EditBox::updateDisplay() {
    if (!textLabel_) return;  // during construction
    const Size size = getContentSize();
    // Composing text hides the placeholder too, although nothing has been entered yet.
    const bool empty = text_.empty() && composing_.empty();
    textLabel_->setString(text_ + composing_);
    textLabel_->setVisible(!empty);
    placeholderLabel_->setString(placeholder_);
    placeholderLabel_->setVisible(empty);
    const Vec2 left(kTextPadding, size.height / 2);
    textLabel_->setPosition(left);
    placeholderLabel_->setPosition(left);
    // A line height that is not positive is replaced by the font size, so the caret keeps a
    // height.
    const float lineHeight = textLabel_->getLineHeight() > 0 ? textLabel_->getLineHeight() : textLabel_->getFontSize();
    caret_->setContentSize(Size(2, lineHeight));
    // The caret stands one unit after the text: 50 units of text put it at the padding plus 51, an
    // empty box at the padding plus 1. The placeholder's width plays no part.
    caret_->setPosition(kTextPadding + (empty ? 0 : textLabel_->getContentSize().width) + 1, size.height / 2);
}

void EditBox::changeText(std::string text) {
    // Input that leaves the text as it was is not reported.
    if (text == text_) return;
    text_ = std::move(text);
    updateDisplay();
    RefPtr<EditBox> keep = this;  // the delegate may remove the box
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

// ---- Typing -------------------------------------------------------------------

void EditBox::insertText(const std::string& utf8Text) {
    std::string piece = utf8::sanitizeUtf8(utf8Text);
    bool returnPressed = false;
    if (inputMode_ == InputMode::SingleLine) {
        // In single-line mode the first line break acts as the return key and what follows it is
        // dropped: "abc\ndef" enters "abc" and then presses return.
        const std::size_t lineBreak = piece.find_first_of("\r\n");
        if (lineBreak != std::string::npos) {
            piece.erase(lineBreak);
            returnPressed = true;
        }
    }
    if (maxLength_ > 0) {
        const std::size_t used = utf8::countCodePoints(text_);
        const auto limit = static_cast<std::size_t>(maxLength_);
        // The counts are unsigned, so a text over the limit must give 0 and not a wrapped, huge
        // number. With 8 of 10 used, "hello" is cut to "he".
        const std::size_t room = used < limit ? limit - used : 0;
        piece = utf8::truncateToCodePoints(piece, room);
    }
    // The delegate call inside changeText may drop the last outside reference, and pressReturn
    // still needs the box afterwards.
    RefPtr<EditBox> keep = this;
    if (!piece.empty()) changeText(text_ + piece);
    if (returnPressed) pressReturn();
}

void EditBox::deleteBackward() {
    std::string text = text_;
    // Works on a copy, because changeText compares the new text with the stored one to decide
    // whether to report it.
    if (utf8::eraseLastCodePoint(text)) changeText(std::move(text));
}

void EditBox::pressReturn() {
    if (inputMode_ == InputMode::Any) {
        // This does not loop back: insertText treats a line break as the return key in single-line
        // mode only, so here it is entered as text and counts towards the limit.
        insertText("\n");
        return;
    }
    RefPtr<EditBox> keep = this;
    // The session is closed first, so the delegate hears that editing ended before it hears of the
    // return.
    endEditing(true);
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::setComposingText(const std::string& utf8Text) {
    // Composing text replaces the previous composing text. It is neither cut to the limit nor
    // reported to the delegate.
    composing_ = utf8::sanitizeUtf8(utf8Text);
    updateDisplay();
}

// ---- Editing ------------------------------------------------------------------

void EditBox::openKeyboard() {
    if (editing_) return;
    editing_ = true;
    platform::startTextInput(this);
    watchTouchesElsewhere(true);
    caret_->setVisible(true);
    schedule([this](float dt) { blinkCaret(dt); }, kCaretBlinkSeconds, kBlinkKey);
    RefPtr<EditBox> keep = this;
    // Told last, when the session is fully set up, so the delegate may close the keyboard again
    // from inside this call.
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() { endEditing(true); }

// The platform has already taken the input away, so it is not asked to stop.
void EditBox::onTextInputLost() { endEditing(false); }

void EditBox::endEditing(bool releaseInput) {
    if (!editing_) return;
    // Cleared before the platform is called, so a nested call, such as onTextInputLost coming back
    // from stopTextInput, returns at once and the delegate is told once.
    editing_ = false;
    if (releaseInput) platform::stopTextInput(this);
    watchTouchesElsewhere(false);
    // Text still being composed is discarded, not entered.
    composing_.clear();
    unschedule(kBlinkKey);
    // Hidden after the timer is gone; a further blink would show the caret again.
    caret_->setVisible(false);
    updateDisplay();
    RefPtr<EditBox> keep = this;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::blinkCaret(float) { caret_->setVisible(!caret_->isVisible()); }

// ---- Engine call-backs --------------------------------------------------------

void EditBox::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // Text longer than the box is cut at its edges.
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    // The push and the pop must stay paired around the drawing, or the clip would spill over to
    // nodes drawn later. The invisible case leaves before the push for the same reason.
    renderer.pushClipRect(nodeToWorld.applyToRect(Rect(Vec2(), getContentSize())));
    // Passes on the parent's transform, since visit adds the node's own; nodeToWorld here would
    // apply it twice.
    Control::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

void EditBox::onExit() {
    endEditing(true);
    Control::onExit();
}

void EditBox::watchTouchesElsewhere(bool watch) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!watch) {
        // The member is emptied as the listener is taken out, so a repeated call finds nothing to
        // remove, while the local reference holds the listener during the removal.
        if (RefPtr<EventListenerTouchOneByOne> listener = std::move(outsideListener_)) dispatcher->removeEventListener(listener);
        return;
    }
    if (outsideListener_) return;
    // Ahead of every node's listener, so a button that swallows the tap still
    // ends editing; it claims nothing, so the tap goes on as usual.
    outsideListener_ = EventListenerTouchOneByOne::create();
    // The callback captures a plain pointer to the box, so the listener must be removed before the
    // box goes; endEditing and the destructor both do this.
    outsideListener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!isTouchInside(touch)) endEditing(true);
        return false;
    };
    dispatcher->addEventListenerWithFixedPriority(outsideListener_, kOutsideTouchPriority);
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    // Decided when the finger lifts, so sliding off the box before letting go does not open the
    // keyboard. A tap during editing changes nothing.
    if (isTouchInside(touch) && isEnabled()) openKeyboard();
}

}  // namespace frond
