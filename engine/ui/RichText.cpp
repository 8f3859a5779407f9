/*
 * Turns a list of elements into child nodes arranged in lines. Changes to the list or the spacing
 * only set dirty_; the next formatText, run by visit at the latest, rebuilds the children. It
 * walks the elements in order and lets addText and addPiece append pieces to the last open line,
 * and then placeLines sets the size and positions, since these depend on the finished lines.
 */
#include "engine/ui/RichText.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Utf8Text.h"

namespace frond {

namespace {

// Makes both the label that addText measures with and the labels that are shown, so measured and
// drawn text share the same font, size and outline.
Label* makeLabel(const RichElementText& element, const std::string& text) {
    const RichTextStyle& style = element.getStyle();
    Label* label = Label::createWithTTF(text, style.fontFile, style.fontSize);
    if (!label) return nullptr;
    label->setTextColor(Color4B(element.getColor(), element.getOpacity()));
    if (style.outlineSize > 0) label->enableOutline(Color4B(style.outlineColor, 255), style.outlineSize);
    if (style.shadow) label->enableShadow(Color4B(style.shadowColor, 255), style.shadowOffset);
    return label;
}

// Each word together with the spaces that follow it.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // Each round takes at least one character, so the loop ends, and the parts joined together
    // give the text back. " a  b" becomes " ", "a  " and "b": leading spaces form a part of their
    // own.
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        end = text.find_first_not_of(' ', end);
        if (end == std::string::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::string withoutTrailingSpaces(const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

}  // namespace

bool RichText::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// ---- Elements -----------------------------------------------------------------

void RichText::pushBackElement(RichElement* element) { insertElement(element, elements_.size()); }

// A null element is ignored. The list holds a reference to each element until it is removed.
void RichText::insertElement(RichElement* element, std::size_t index) {
    if (!element) return;
    index = std::min(index, elements_.size());
    elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(index), RefPtr<RichElement>(element));
    dirty_ = true;
}

void RichText::removeElement(std::size_t index) {
    if (index >= elements_.size()) return;
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
    dirty_ = true;
}

// Removes only the first entry when the same element was inserted more than once; an element that
// is not in the list changes nothing.
void RichText::removeElement(RichElement* element) {
    auto it = std::find_if(elements_.begin(), elements_.end(),
                           [element](const RefPtr<RichElement>& held) { return held.get() == element; });
    if (it != elements_.end()) removeElement(static_cast<std::size_t>(it - elements_.begin()));
}

void RichText::removeAllElements() {
    elements_.clear();
    dirty_ = true;
}

RichElement* RichText::getElement(std::size_t index) const {
    return index < elements_.size() ? elements_[index].get() : nullptr;
}

RichElement* RichText::getElementByTag(int tag) const {
    for (const RefPtr<RichElement>& element : elements_) {
        if (element->getTag() == tag) return element.get();
    }
    return nullptr;
}

void RichText::setWrapWidth(float width) {
    // A negative width becomes 0, which means no wrapping.
    wrapWidth_ = std::max(0.0f, width);
    dirty_ = true;
}

void RichText::setVerticalSpace(float space) {
    verticalSpace_ = space;
    dirty_ = true;
}

// ---- Layout -------------------------------------------------------------------

void RichText::formatText() {
    if (!dirty_) return;
    dirty_ = false;
    // Pieces made last time go; custom nodes come back below. Without cleanup:
    // a custom node keeps its actions and listeners.
    removeAllChildrenWithCleanup(false);
    // Starts at 0 again, so blank lines have no height when no element is a text.
    lastLineHeight_ = 0;
    // One open line exists from the start, because addText and addPiece use lines.back() without
    // checking.
    std::vector<Line> lines(1);
    for (const RefPtr<RichElement>& element : elements_) {
        switch (element->getType()) {
            case RichElement::Type::Text:
                addText(static_cast<const RichElementText&>(*element), lines);
                break;
            case RichElement::Type::Image: {
                const auto& image = static_cast<const RichElementImage&>(*element);
                Sprite* sprite = image.isFromSpriteFrame() ? Sprite::createWithSpriteFrameName(image.getName())
                                                           : Sprite::create(image.getName());
                // A picture that cannot be made is left out, and the layout goes on with the next
                // element.
                if (!sprite) break;
                sprite->setColor(element->getColor());
                sprite->setOpacity(element->getOpacity());
                addPiece(sprite, lines, true);
                break;
            }
            case RichElement::Type::Custom: {
                Node* node = static_cast<const RichElementCustomNode&>(*element).getCustomNode();
                node->setColor(element->getColor());
                node->setOpacity(element->getOpacity());
                addPiece(node, lines, true);
                break;
            }
            case RichElement::Type::NewLine:
                // The new line stays empty if another break follows; placeLines then gives it the
                // height of the last text.
                lines.emplace_back();
                break;
        }
    }
    // Without elements the first line is dropped too, so the line count is 0 and not 1.
    if (elements_.empty()) lines.clear();
    placeLines(lines);
}

void RichText::addText(const RichElementText& element, std::vector<Line>& lines) {
    // A scratch label that is never added as a child; widthOf sets each candidate text on it and
    // reads the width.
    Label* measure = makeLabel(element, "");
    if (!measure) return;
    lastLineHeight_ = measure->getLineHeight();
    const auto widthOf = [measure](const std::string& text) {
        measure->setString(text);
        return measure->getContentSize().width;
    };
    const auto emit = [&](const std::string& text) {
        if (!text.empty()) {
            if (Label* label = makeLabel(element, text)) addPiece(label, lines, false);
        }
    };

    const std::string& text = element.getText();
    std::size_t start = 0;
    for (bool firstSegment = true;; firstSegment = false) {
        const std::size_t lineBreak = text.find('\n', start);
        const std::string segment = text.substr(start, lineBreak == std::string::npos ? std::string::npos : lineBreak - start);
        // The first segment continues the line that earlier elements left open; only a "\n" opens
        // another. Text ending in "\n" thus leaves an empty line open for the next element.
        if (!firstSegment) lines.emplace_back();
        if (wrapWidth_ <= 0) {
            emit(segment);
        } else {
            std::string pending;  // what this segment puts on the current line so far
            for (const std::string& word : splitWords(segment)) {
                const float used = lines.back().width;
                // Pending text and word are measured as one string, without the spaces at the end,
                // which may hang over the edge. With a width of 100, words 40 wide and spaces 10
                // wide, "aa bb" measures 90 and stays, while "aa bb cc" measures 140 and sends
                // "cc" to the next line.
                if (used + widthOf(withoutTrailingSpaces(pending + word)) <= wrapWidth_) {
                    pending += word;
                    continue;
                }
                // The word does not fit after what is on the line: start a new one.
                if (!pending.empty() || used > 0) {
                    // Reached only when the line already holds something; otherwise an overlong
                    // first word would leave a blank line above it. If only earlier elements
                    // filled the line, pending is empty and emit adds nothing.
                    emit(withoutTrailingSpaces(pending));
                    pending.clear();
                    lines.emplace_back();
                }
                if (widthOf(withoutTrailingSpaces(word)) <= wrapWidth_) {
                    pending = word;
                    continue;
                }
                // Longer than a whole line: break it between characters.
                for (const std::string& character : utf8::splitCodePoints(word)) {
                    // The check for empty pending text keeps at least one character on each line,
                    // even when that character alone is wider than the wrap width.
                    if (!pending.empty() && widthOf(withoutTrailingSpaces(pending + character)) > wrapWidth_) {
                        emit(pending);
                        pending.clear();
                        lines.emplace_back();
                    }
                    pending += character;
                }
            }
            // Spaces at the end are kept here, so that the next element on the same line stands
            // apart from this text.
            emit(pending);
        }
        if (lineBreak == std::string::npos) break;
        start = lineBreak + 1;
    }
}

void RichText::addPiece(Node* piece, std::vector<Line>& lines, bool mayWrap) {
    const Rect box = piece->getBoundingBox();
    // Text comes with mayWrap false, because addText has already chosen its lines. A piece wider
    // than the whole width stays on a line that is still empty.
    if (mayWrap && wrapWidth_ > 0 && lines.back().width > 0 && lines.back().width + box.size.width > wrapWidth_) {
        lines.emplace_back();
    }
    if (piece->getParent() != this) {
        // Holds the node while it has no parent, between leaving the old one and joining this one.
        RefPtr<Node> keep = piece;
        if (piece->getParent()) piece->removeFromParentAndCleanup(false);
        addChild(piece);
    }
    Line& line = lines.back();
    line.pieces.push_back(piece);
    line.width += box.size.width;
    line.height = std::max(line.height, box.size.height);
}

void RichText::placeLines(std::vector<Line>& lines) {
    float height = 0;
    float width = 0;
    for (Line& line : lines) {
        if (line.pieces.empty()) line.height = lastLineHeight_;
        height += line.height;
        width = std::max(width, line.width);
    }
    // Spacing goes between lines only. The check matters because size() - 1 on an empty list would
    // wrap round to a huge unsigned number.
    if (!lines.empty()) height += verticalSpace_ * static_cast<float>(lines.size() - 1);
    if (wrapWidth_ > 0) width = wrapWidth_;
    setContentSize(Size(width, height));

    float top = height;
    for (const Line& line : lines) {
        const float bottom = top - line.height;
        float x = 0;
        for (Node* piece : line.pieces) {
            // Move the piece so that its bounding box starts at (x, bottom).
            const Rect box = piece->getBoundingBox();
            piece->setPosition(piece->getPosition() + Vec2(x - box.getMinX(), bottom - box.getMinY()));
            x += box.size.width;
        }
        top = bottom - verticalSpace_;
    }
    lineCount_ = lines.size();
}

void RichText::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Must come before Node::visit, since it replaces the children that are about to be drawn.
    formatText();
    Node::visit(renderer, parentToWorld);
}

}  // namespace frond
