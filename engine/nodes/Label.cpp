#include "engine/nodes/Label.h"

namespace frond {

Label* Label::create() {
    auto* label = new (std::nothrow) Label();
    if (label && label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    if (!label) return nullptr;
    label->text_ = text;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->relayout();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWithTTF(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Label::setString(const std::string& text) { text_ = text; relayout(); }
void Label::setFontFile(const std::string& fontFile) { fontFile_ = fontFile; relayout(); }
void Label::setFontSize(float size) { fontSize_ = size; relayout(); }
void Label::setDefaultFontFile(const std::string&) {}
std::string Label::getDefaultFontFile() { return {}; }
void Label::setTextColor(const Color4B& color) { textColor_ = color; textureDirty_ = true; }
void Label::enableOutline(const Color4B& color, int width) { outlineColor_ = color; outlineWidth_ = width; relayout(); }
void Label::enableShadow(const Color4B& color, const Size& offset) {
    shadowEnabled_ = true; shadowColor_ = color; shadowOffset_ = offset; relayout();
}
void Label::disableShadow() { shadowEnabled_ = false; relayout(); }
void Label::disableEffect() { outlineWidth_ = 0; shadowEnabled_ = false; relayout(); }
void Label::setHorizontalAlignment(TextHAlignment a) { hAlignment_ = a; relayout(); }
void Label::setVerticalAlignment(TextVAlignment a) { vAlignment_ = a; relayout(); }
void Label::setAlignment(TextHAlignment h, TextVAlignment v) { hAlignment_ = h; vAlignment_ = v; relayout(); }
void Label::setDimensions(float width, float height) { dimensions_ = Size(width, height); relayout(); }
Texture2D* Label::getTexture() { return texture_.get(); }
void Label::relayout() { textureDirty_ = true; }
void Label::renderTexture() {}
void Label::draw(Renderer&, const AffineTransform&) {}

}  // namespace frond
