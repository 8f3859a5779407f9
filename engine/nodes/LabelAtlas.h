#pragma once
// LabelAtlas: text drawn from a character map — a picture of equal cells, row
// by row, holding consecutive characters from a first character on.
//
// Each byte of the text picks the cell (byte − first character); a byte outside
// the map leaves its cell empty. The content size is the number of characters
// times the cell width by the cell height. The map is found like a sprite frame
// (a picture file by path or by file name under ui/, or an atlas frame); a
// missing map is logged by the frame cache and the label shows nothing.

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace frond {

class LabelAtlas : public Node {
public:
    static LabelAtlas* create();
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startCharMap);
    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartChar() const { return startChar_; }
    SpriteFrame* getCharMap() const { return charMap_.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LabelAtlas() = default;

private:
    void updateContentSize();

    std::string text_;
    RefPtr<SpriteFrame> charMap_;
    int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
};

}  // namespace frond
