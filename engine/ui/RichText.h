#pragma once
// RichText: a paragraph built from elements (text runs, pictures, any node,
// line breaks) laid out left to right in lines, from the top down.
//
// With a wrap width of 0 (the default) a line ends only at a line break (an
// element, or "\n" inside a text run); otherwise a line also ends before a
// piece that would pass the width: text breaks between words, a word longer
// than the width between characters, and a picture or node that does not fit
// starts a new line (unless it is the first thing on it). Within a line every
// piece sits on the line's bottom; a line is as tall as its tallest piece, and
// lines are verticalSpace apart. The content size is the width of the longest
// line (the wrap width when wrapping) by the height of all lines.
//
// Layout runs in formatText(), which happens by itself before drawing after any
// change; call it to read the content size at once. A custom node is placed by
// its bounding box and shown with its element's colour and opacity.

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/RichElement.h"

namespace frond {

class RichText : public Node {
public:
    FROND_CREATE_FUNC(RichText)
    bool init() override;

    void pushBackElement(RichElement* element);
    // Index past the end appends.
    void insertElement(RichElement* element, std::size_t index);
    void removeElement(std::size_t index);
    void removeElement(RichElement* element);
    void removeAllElements();
    std::size_t getElementCount() const { return elements_.size(); }
    RichElement* getElement(std::size_t index) const;
    // The first element with `tag`, or null.
    RichElement* getElementByTag(int tag) const;

    void setWrapWidth(float width);
    float getWrapWidth() const { return wrapWidth_; }
    void setVerticalSpace(float space);
    float getVerticalSpace() const { return verticalSpace_; }

    // Lays the elements out now (nothing happens when nothing changed).
    void formatText();
    // The number of lines after the last layout.
    std::size_t getLineCount() const { return lineCount_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    RichText() = default;

private:
    struct Line {
        std::vector<Node*> pieces;  // children of this node
        float width = 0;
        float height = 0;
    };

    void addText(const RichElementText& element, std::vector<Line>& lines);
    void addPiece(Node* piece, std::vector<Line>& lines, bool mayWrap);
    void placeLines(std::vector<Line>& lines);

    std::vector<RefPtr<RichElement>> elements_;
    float wrapWidth_ = 0;
    float verticalSpace_ = 0;
    bool dirty_ = true;
    std::size_t lineCount_ = 0;
    float lastLineHeight_ = 0;  // for empty lines: the height of the last text seen
};

}  // namespace frond
