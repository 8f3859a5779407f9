/*
 * Draws text as a row of equal cells cut from one character map picture. initWithString stores the
 * map, the cell size and the first character; setString replaces only the text, and both refresh
 * the content size. draw works out the grid from the map's size, then turns each byte of the text
 * into one cell of that grid and one place in the row. A label without a map or with a zero cell
 * size draws nothing.
 */
#include "engine/nodes/LabelAtlas.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace frond {

LabelAtlas* LabelAtlas::create() {
    auto* label = new (std::nothrow) LabelAtlas();
    if (label && label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

// The result of initWithString is not looked at, so a missing map still gives a label, not null.
LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int startCharMap) {
    LabelAtlas* label = create();
    if (label) label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return label;
}

bool LabelAtlas::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    return true;
}

// A negative cell size is stored as 0, which draw takes as nothing to show.
bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap) {
    charMap_ = SpriteFrameCache::getInstance()->getSpriteFrameByName(charMapFile);
    itemWidth_ = itemWidth > 0 ? itemWidth : 0;
    itemHeight_ = itemHeight > 0 ? itemHeight : 0;
    startChar_ = startCharMap;
    text_ = text;
    markChanged();
    updateContentSize();
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    markChanged();
    updateContentSize();
}

// Counts bytes, not characters: a UTF-8 character of two bytes takes two cells, just as draw steps
// through them.
void LabelAtlas::updateContentSize() {
    setContentSize(Size(static_cast<float>(itemWidth_) * static_cast<float>(text_.size()), static_cast<float>(itemHeight_)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!charMap_ || itemWidth_ <= 0 || itemHeight_ <= 0) return;
    // Cells are in design units; the map's texture may hold twice as many pixels.
    const Rect map = charMap_->getRectInPixels();
    const float scale = charMap_->getScale();
    // Whole cells only, a partial column or row at the edge is dropped. A map 400 pixels wide at
    // scale 2 is 200 units, which gives 10 columns of width 20.
    const int columns = static_cast<int>(map.size.width / scale) / itemWidth_;
    const int rows = static_cast<int>(map.size.height / scale) / itemHeight_;
    if (columns <= 0 || rows <= 0) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // The cast keeps bytes above 127 positive where char is signed. With first character 48,
        // the byte 55 ('7') picks cell 7; in that 10-column map its source starts 7 * 20 * 2 = 280
        // pixels from the map's left edge.
        const int cell = static_cast<unsigned char>(text_[i]) - startChar_;
        if (cell < 0 || cell >= columns * rows) continue;
        const Rect source(map.origin.x + static_cast<float>((cell % columns) * itemWidth_) * scale,
                          map.origin.y + static_cast<float>((cell / columns) * itemHeight_) * scale,
                          static_cast<float>(itemWidth_) * scale, static_cast<float>(itemHeight_) * scale);
        // Placed by the byte's index, so a skipped byte leaves a gap and the text after it keeps
        // its place.
        const Rect destination(static_cast<float>(i) * static_cast<float>(itemWidth_), 0,
                               static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
        renderer.drawTexture(charMap_->getTexture(), source, nodeToWorld, destination, color, false, false);
    }
}

}  // namespace frond
