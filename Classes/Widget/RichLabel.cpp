/*
 * Turns a markup string into rich text elements in two splitting passes: format cuts it at "#" and
 * each piece at "|", then addElement picks the element class from field 0 and reads the rest
 * through the field readers. Those readers replace empty or missing fields with defaults, so short
 * field lists need no length checks. Buttons are also remembered in buttons_, which getButton and
 * setButtonEvent index from 1. Handlers can therefore be bound only once format has run, which
 * create does before it returns.
 */
#include "Widget/RichLabel.h"

#include <cstdlib>
#include <new>

#include "engine/base/Log.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/RichElement.h"

using namespace frond;

namespace {

constexpr float kDefaultFontSize = 14;
// A character map whose first-character field is empty starts at the digit 0,
// the start of every digit map.
constexpr char kDefaultFirstChar = '0';

// Returns a reference into `fields`, or to one static empty string past its end, so the result may
// be held only while the vector lives unchanged.
const std::string& field(const std::vector<std::string>& fields, std::size_t index) {
    static const std::string empty;
    return index < fields.size() ? fields[index] : empty;
}

// Wraps instead of clamping: 300 becomes 44, 256 becomes 0 and -1 becomes 255.
std::uint8_t lowByte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

RichLabel* RichLabel::create(const std::string& markup) {
    auto* label = new (std::nothrow) RichLabel();
    if (!label || !label->init()) {
        delete label;
        return nullptr;
    }
    label->format(markup);
    label->autorelease();
    return label;
}

// Appends to what is already there: a second call restarts the tags at 1, while its buttons
// continue the numbering in buttons_.
void RichLabel::format(const std::string& markup) {
    std::vector<std::string> elements;
    // There is no escape for either separator, so "#" and "|" cannot appear inside a text or
    // title.
    splitString(markup, "#", elements);
    int tag = 0;
    for (const std::string& element : elements) {
        std::vector<std::string> fields;
        splitString(element, "|", fields);
        // The tag advances for skipped elements too, so it stays equal to the position in the
        // markup.
        addElement(fields, ++tag);
    }
    // Lay out now, so the buttons are children (and take touches) before the first frame is drawn.
    formatText();
}

void RichLabel::addElement(const std::vector<std::string>& fields, int tag) {
    const std::string& type = field(fields, 0);
    const Color3B color = getColor(fields, 1);
    const std::uint8_t opacity = getOpacity(fields, 2);
    if (type == "0") {
        pushBackElement(RichElementNewLine::create(tag, Color3B::white(), 255));
    } else if (type == "1") {
        RichTextStyle style;  // no outline, shadow off (black at (2, -2) when switched on)
        style.fontFile = getFont(fields, 3);
        style.fontSize = getFontSize(fields, 4);
        pushBackElement(RichElementText::create(tag, color, opacity, field(fields, 5), style));
    } else if (type == "2") {
        pushBackElement(RichElementImage::create(tag, color, opacity, field(fields, 3)));
    } else if (type == "3") {
        ControlButton* button = ControlButton::create(field(fields, 5), getFont(fields, 3), getFontSize(fields, 4));
        // Leaving here keeps null out of buttons_; the buttons after this one then move down one
        // number.
        if (!button) return;
        for (Control::State state : {Control::State::Normal, Control::State::Selected, Control::State::Disabled}) {
            button->setTitleColorForState(color, state);
        }
        button->setZoomOnTouchDown(false);
        // Buttons are counted on their own: in text, button, text, button, the second button has
        // index 2 but element tag 4.
        buttons_.push_back(button);
        pushBackElement(RichElementCustomNode::create(tag, color, opacity, button));
    } else if (type == "4") {
        const std::string& first = field(fields, 7);
        // Only the first byte counts. The cast to unsigned char below keeps bytes above 127 from
        // turning negative where char is signed.
        const char firstChar = first.empty() ? kDefaultFirstChar : first[0];
        LabelAtlas* atlas = LabelAtlas::create(field(fields, 8), field(fields, 4), getCharMapWidthOrHeight(fields, 5),
                                               getCharMapWidthOrHeight(fields, 6), static_cast<unsigned char>(firstChar));
        if (!atlas) return;
        atlas->setScale(getScale(fields, 3));
        pushBackElement(RichElementCustomNode::create(tag, color, opacity, atlas));
    }
}

ControlButton* RichLabel::getButton(int index) const {
    // Rejecting indexes below 1 also keeps the subtraction below from wrapping to a huge size_t.
    if (index < 1 || index > getButtonNum()) return nullptr;
    return buttons_[static_cast<std::size_t>(index - 1)];
}

void RichLabel::setButtonEvent(int index, Ref* target, ControlHandler handler, ControlEvent event) {
    setButtonEvent(index, target, std::move(handler), {event});
}

void RichLabel::setButtonEvent(int index, Ref* target, ControlHandler handler, std::initializer_list<ControlEvent> events) {
    ControlButton* button = getButton(index);
    if (!button) return;
    button->addTargetWithActionForControlEvents(target, std::move(handler), events);
    button->setTag(index);
}

// Adds to `out` without clearing it. "a##b" cut at "#" gives "a", "" and "b"; an empty text gives
// one empty piece.
void RichLabel::splitString(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    // An empty separator would be found at `start` again and again without advancing it, so the
    // loop would never end.
    if (separator.empty()) return;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    out.push_back(text.substr(start));
}

Color3B RichLabel::getColor(const std::vector<std::string>& fields, std::size_t index) {
    const std::string& text = field(fields, index);
    if (text.empty()) return Color3B::white();
    std::vector<std::string> parts;
    splitString(text, ",", parts);
    // Parts after the third are ignored; "255,0" has only two and falls back to white.
    if (parts.size() < 3) {
        log::error("RichLabel: colour \"%s\" is not r,g,b; using white", text.c_str());
        return Color3B::white();
    }
    return Color3B{lowByte(std::atoi(parts[0].c_str())), lowByte(std::atoi(parts[1].c_str())),
                   lowByte(std::atoi(parts[2].c_str()))};
}

std::uint8_t RichLabel::getOpacity(const std::vector<std::string>& fields, std::size_t index) {
    const std::string& text = field(fields, index);
    return text.empty() ? 255 : lowByte(std::atoi(text.c_str()));
}

float RichLabel::getFontSize(const std::vector<std::string>& fields, std::size_t index) {
    const std::string& text = field(fields, index);
    if (text.empty()) return kDefaultFontSize;
    // atoi stops at the first character that is no digit: "12.5" gives 12, and "abc" gives 0,
    // which takes the default below.
    const int size = std::atoi(text.c_str());
    if (size <= 0) {
        log::error("RichLabel: font size \"%s\" is not a positive number; using %g", text.c_str(), kDefaultFontSize);
        return kDefaultFontSize;
    }
    return static_cast<float>(size);
}

std::string RichLabel::getFont(const std::vector<std::string>& fields, std::size_t index) { return field(fields, index); }

float RichLabel::getScale(const std::vector<std::string>& fields, std::size_t index) {
    const std::string& text = field(fields, index);
    // "150" gives 1.5. Only an empty field takes the default, so "abc" gives a scale of 0.
    return text.empty() ? 1.0f : static_cast<float>(std::strtod(text.c_str(), nullptr) / 100.0);
}

int RichLabel::getCharMapWidthOrHeight(const std::vector<std::string>& fields, std::size_t index) {
    const std::string& text = field(fields, index);
    return text.empty() ? 0 : std::atoi(text.c_str());
}
