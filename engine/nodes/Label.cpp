/*
 * Turns a string into one texture and draws it. The work has two stages: relayout breaks the text
 * into lines and sets the content size, and renderTexture rasterises those lines. Setters that
 * affect measuring run relayout at once; those for text colour and alignment only set
 * textureDirty_, and the picture is made when getTexture is next called, as draw does.
 * renderTexture relies on the lines, widths and scale left by the last relayout, so a new property
 * that changes measurements must go through relayout. Layout works in rendered pixels; the content
 * size and lineHeight_ are in design units.
 */
#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/nodes/FontCache.h"
#include "engine/render/View.h"
#include "engine/render/sdl/TextRasteriser.h"
#include "engine/scene/Director.h"
#include "engine/render/Renderer.h"

namespace frond {

namespace {

int textWidth(FontFace* font, const std::string& text) { return measureText(font, text); }

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for stray bytes).
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Bytes from 0xF8 up fail the test above and get 1 here; continuation bytes (0x80 to 0xBF)
    // reach the last line. The result is never 0, so the character loop in wrapParagraph moves on
    // even in malformed text.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Breaks one paragraph (no line feeds) into lines no wider than `maxWidth`
// pixels: at spaces where possible, inside a word that alone is too wide.
void wrapParagraph(FontFace* font, const std::string& paragraph, int maxWidth, std::vector<std::string>& out) {
    // A width of 0 means no wrapping, which is how relayout passes a label without a fixed width.
    if (maxWidth <= 0 || textWidth(font, paragraph) <= maxWidth) {
        out.push_back(paragraph);
        return;
    }
    // Example with 10-pixel characters and maxWidth 50: in "aa bbbbbbbb" the piece "aa" fits,
    // adding " bbbbbbbb" would make 110, so "aa" goes out. The word alone is 80 wide and is split
    // into "bbbbb" and "bbb"; the second part stays in `line`, where a following word may still
    // join it.
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        // The next word with the spaces before it.
        std::size_t end = i;
        while (end < paragraph.size() && paragraph[end] == ' ') ++end;
        while (end < paragraph.size() && paragraph[end] != ' ') ++end;
        const std::string piece = paragraph.substr(i, end - i);
        const std::string candidate = line + piece;
        if (textWidth(font, candidate) <= maxWidth) {
            line = candidate;
            i = end;
            continue;
        }
        if (!line.empty()) {
            out.push_back(line);
            line.clear();
            // A new line does not start with the spaces that separated the words.
            while (i < paragraph.size() && paragraph[i] == ' ') ++i;
            continue;
        }
        // One word wider than the line: break it between characters.
        std::size_t j = i;
        while (j < end) {
            // The cap at `end` keeps a sequence cut short from reaching past the word.
            const std::size_t n = std::min(utf8Length(static_cast<unsigned char>(paragraph[j])), end - j);
            const std::string longer = line + paragraph.substr(j, n);
            // The first character is taken even when it is wider than the line; otherwise `i`
            // would not advance and the outer loop would never end.
            if (!line.empty() && textWidth(font, longer) > maxWidth) break;
            line = longer;
            j += n;
        }
        i = j;
        if (i < end || i < paragraph.size()) {
            out.push_back(line);
            line.clear();
            while (i < paragraph.size() && paragraph[i] == ' ') ++i;
        }
    }
    if (!line.empty()) out.push_back(line);
}

// Straight-alpha "over" of `source` onto the RGBA canvas at (x, y), each source
// alpha scaled by `tint.a` and, when `useTint`, its colour replaced.
void compose(std::vector<std::uint8_t>& canvas, int cw, int ch, const RgbaPixels& source, int x, int y, bool useTint,
             Color4B tint) {
    // The source may lie partly or wholly outside the canvas, even at negative positions; the
    // range checks drop those pixels.
    const std::uint8_t* rows = source.bytes.data();
    for (int sy = 0; sy < source.height; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= ch) continue;
        const std::uint8_t* s = rows + static_cast<std::size_t>(sy) * source.width * 4;
        for (int sx = 0; sx < source.width; ++sx, s += 4) {
            const int tx = x + sx;
            if (tx < 0 || tx >= cw) continue;
            const float sa = (s[3] / 255.0f) * (tint.a / 255.0f);
            // Skipping clear pixels also keeps `oa` above 0 for the division below.
            if (sa <= 0) continue;
            std::uint8_t* d = canvas.data() + (static_cast<std::size_t>(ty) * cw + tx) * 4;
            const float da = d[3] / 255.0f;
            const float oa = sa + da * (1 - sa);
            const std::uint8_t src[3] = {useTint ? tint.r : s[0], useTint ? tint.g : s[1], useTint ? tint.b : s[2]};
            for (int k = 0; k < 3; ++k) {
                // Dividing by `oa` keeps colours unmultiplied. Red 255 at alpha 128 over an empty
                // pixel stays red 255 with alpha 128; over opaque black it becomes red 128 with
                // alpha 255.
                d[k] = static_cast<std::uint8_t>(std::lround((src[k] * sa + d[k] * da * (1 - sa)) / oa));
            }
            d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
        }
    }
}

}  // namespace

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
    // Fields are set directly, not through the setters, so that the text is laid out once for all
    // of them.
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
    // Only a TTF file counts as a font here; any other name means the default font.
    const bool isFile = fontName.size() > 4 && (fontName.ends_with(".ttf") || fontName.ends_with(".TTF") ||
                                                fontName.ends_with(".otf"));
    // A name such as "Arial" becomes "", which openFont takes as the default font. The suffix test
    // is case-sensitive.
    return createWithTTF(text, isFile ? fontName : std::string(), fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontFile(const std::string& fontFile) {
    if (fontFile == fontFile_) return;
    fontFile_ = fontFile;
    relayout();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    relayout();
}

void Label::setDefaultFontFile(const std::string& fontFile) { fonts::setDefaultFontFile(fontFile); }
std::string Label::getDefaultFontFile() { return fonts::defaultFontFile(); }

void Label::setTextColor(const Color4B& color) {
    if (color == textColor_) return;
    textColor_ = color;
    // Colour does not change any measurement, so the lines are kept and only the picture is
    // redone.
    textureDirty_ = true;
    markChanged();
}

void Label::enableOutline(const Color4B& color, int width) {
    width = std::max(0, width);
    // With no outline before or after, a different colour alone changes nothing visible. A change
    // of width needs relayout because the outline adds to the padding and narrows the wrap width.
    if (width == outlineWidth_ && (width == 0 || color == outlineColor_)) return;
    outlineColor_ = color;
    outlineWidth_ = width;
    relayout();
}

void Label::enableShadow(const Color4B& color, const Size& offset) {
    if (shadowEnabled_ && color == shadowColor_ && offset == shadowOffset_) return;
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    relayout();
}

void Label::disableShadow() {
    if (!shadowEnabled_) return;
    shadowEnabled_ = false;
    relayout();
}

void Label::disableEffect() {
    if (outlineWidth_ == 0 && !shadowEnabled_) return;
    outlineWidth_ = 0;
    shadowEnabled_ = false;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == hAlignment_) return;
    hAlignment_ = alignment;
    // The content size does not depend on alignment; renderTexture places the lines.
    textureDirty_ = true;
    markChanged();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == vAlignment_) return;
    vAlignment_ = alignment;
    textureDirty_ = true;
    markChanged();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
}

void Label::setDimensions(float width, float height) {
    const Size dimensions(std::max(0.0f, width), std::max(0.0f, height));
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    relayout();
}

namespace {
int shadowDx(bool enabled, const Size& offset, float scale) {
    // Rounded to whole rendered pixels here, for both relayout and renderTexture, so that the room
    // reserved for the shadow equals the shift it is drawn with.
    return enabled ? static_cast<int>(std::lround(offset.width * scale)) : 0;
}
int shadowDy(bool enabled, const Size& offset, float scale) {
    return enabled ? static_cast<int>(std::lround(offset.height * scale)) : 0;
}

// Text is rendered at the screen's resolution, so that it stays crisp where the
// view scales the design area up: the larger of the view's two scales, in
// quarter steps (a resize to a close size keeps the picture), from 1 to 4.
float textRenderScale() {
    const View* view = Director::getInstance()->getOpenGLView();
    if (!view) return 1.0f;
    const float scale = std::max(view->getScaleX(), view->getScaleY());
    // A view scale of 1.1 gives 1.25, 0.7 gives 1 and 5 gives 4.
    return std::clamp(std::ceil(scale * 4.0f) / 4.0f, 1.0f, 4.0f);
}
}  // namespace

void Label::relayout() {
    textureDirty_ = true;
    markChanged();
    lines_.clear();
    lineWidths_.clear();
    renderScale_ = textRenderScale();
    const float scale = renderScale_;
    const int pixelSize = static_cast<int>(std::lround(fontSize_ * scale));
    // Measured with the plain font; the outline is added as padding below.
    FontFace* font = fonts::openFont(fontFile_, pixelSize, 0);
    fontUsable_ = font != nullptr;
    if (!font) {
        lineHeight_ = 0;
        // Without a font there are no lines, and the label keeps just its fixed size.
        // renderTexture then makes no texture.
        setContentSize(dimensions_);
        return;
    }
    // Metrics are worked out in rendered pixels and given back in design units.
    pixelLineHeight_ = fontLineSkip(font);
    lineHeight_ = static_cast<float>(pixelLineHeight_) / scale;
    const int outline = static_cast<int>(std::lround(outlineWidth_ * scale));
    // Outline on both sides plus the shadow's shift. At scale 2, an outline of 1 and a shadow 3
    // wide give 4 + 6 = 10 pixels; a fixed width of 100 then wraps at 200 - 10 = 190. The lower
    // limit of 1 matters, because 0 would switch wrapping off.
    const int padX = 2 * outline + std::abs(shadowDx(shadowEnabled_, shadowOffset_, scale));
    const int padY = 2 * outline + std::abs(shadowDy(shadowEnabled_, shadowOffset_, scale));
    const int wrapWidth = dimensions_.width > 0 ? std::max(1, static_cast<int>(dimensions_.width * scale) - padX) : 0;

    std::size_t start = 0;
    // Runs once even for empty text, and a final line feed yields one more, empty paragraph:
    // "a\nb\n" has three. A carriage return before the line feed is dropped.
    while (true) {
        const std::size_t end = text_.find('\n', start);
        std::string paragraph = text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        wrapParagraph(font, paragraph, wrapWidth, lines_);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    int widest = 0;
    for (const std::string& line : lines_) {
        lineWidths_.push_back(textWidth(font, line));
        widest = std::max(widest, lineWidths_.back());
    }
    const bool empty = text_.empty();
    const float blockWidth = empty ? 0.0f : static_cast<float>(widest + padX) / scale;
    const float blockHeight =
        empty ? 0.0f : static_cast<float>(pixelLineHeight_ * static_cast<int>(lines_.size()) + padY) / scale;
    // Each axis is decided alone: a fixed width with height 0 wraps the text and lets the height
    // grow with the lines.
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : blockWidth,
                        dimensions_.height > 0 ? dimensions_.height : blockHeight));
}

void Label::renderTexture() {
    // Cleared before the early return, so a label that cannot be drawn is not tried again on each
    // frame.
    textureDirty_ = false;
    texture_.reset();
    // The scale of the last relayout, not the view's current one: lineWidths_ and pixelLineHeight_
    // were measured at it.
    const float scale = renderScale_;
    const int pixelSize = static_cast<int>(std::lround(fontSize_ * scale));
    const int outline = static_cast<int>(std::lround(outlineWidth_ * scale));
    FontFace* font = fonts::openFont(fontFile_, pixelSize, 0);
    FontFace* outlineFont = outline > 0 ? fonts::openFont(fontFile_, pixelSize, outline) : nullptr;
    const int width = static_cast<int>(std::ceil(getContentSize().width * scale));
    const int height = static_cast<int>(std::ceil(getContentSize().height * scale));
    if (!font || text_.empty() || width <= 0 || height <= 0) return;
    ++renderCount_;

    const int dx = shadowDx(shadowEnabled_, shadowOffset_, scale);
    const int dy = -shadowDy(shadowEnabled_, shadowOffset_, scale);  // pixel rows grow downwards
    const int blockHeight = pixelLineHeight_ * static_cast<int>(lines_.size()) + 2 * outline + std::abs(dy);
    const int innerWidth = width - 2 * outline - std::abs(dx);
    int top = 0;
    // For a height of 100 and a block of 40, Center gives 30 and Bottom 60. Text taller than the
    // label makes `top` negative, and compose cuts off the rows outside.
    if (vAlignment_ == TextVAlignment::Center) top = (height - blockHeight) / 2;
    if (vAlignment_ == TextVAlignment::Bottom) top = height - blockHeight;
    // The text sits where the shadow leaves room for it.
    const int textX = std::max(0, -dx);
    const int textY = top + std::max(0, -dy);

    std::vector<std::uint8_t> text(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        int x = textX;
        if (hAlignment_ == TextHAlignment::Center) x += (innerWidth - lineWidths_[i]) / 2;
        if (hAlignment_ == TextHAlignment::Right) x += innerWidth - lineWidths_[i];
        const int y = textY + pixelLineHeight_ * static_cast<int>(i);
        if (outlineFont) {
            const RgbaPixels s = rasteriseLine(outlineFont, lines_[i], outlineColor_);
            if (!s.empty()) compose(text, width, height, s, x, y, false, Color4B(255, 255, 255, outlineColor_.a));
        }
        const RgbaPixels s = rasteriseLine(font, lines_[i], textColor_);
        // Drawn after the outline, to lie on top of it, and shifted by its width, since the
        // outlined picture extends that far beyond the plain glyphs on each side.
        if (!s.empty()) compose(text, width, height, s, x + outline, y + outline, false, Color4B(255, 255, 255, textColor_.a));
    }

    std::vector<std::uint8_t> canvas;
    if (shadowEnabled_) {
        // Sized before `text` is moved into the layer, which leaves it without its pixels.
        canvas.assign(text.size(), 0);
        const RgbaPixels layer{width, height, std::move(text)};
        // The shadow is the finished layer, outline included, filled with one colour; its alpha is
        // the layer's times the shadow's. It goes first so that the text covers it.
        compose(canvas, width, height, layer, dx, dy, true, shadowColor_);
        compose(canvas, width, height, layer, 0, 0, false, Color4B(255, 255, 255, 255));
    } else {
        canvas = std::move(text);
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::memcpy(pixels.data(), canvas.data(), canvas.size());
    texture_ = Texture2D::createWithRGBA(width, height, pixels.data(), "label:" + text_.substr(0, 32));
}

Texture2D* Label::getTexture() {
    // Must come before the dirty check: relayout sets textureDirty_, so the new scale is rendered
    // in the same call.
    if (renderScale_ != textRenderScale()) relayout();  // the view was resized
    if (textureDirty_) renderTexture();
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Fetched before the content size is read below, because a changed view scale makes this call
    // lay the text out again.
    Texture2D* texture = getTexture();
    if (!texture) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const Rect source(0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
    // The whole texture is fitted into the content size, which undoes the render scale: at scale
    // 2, 160 x 40 pixels fill 80 x 20 units. The node's colour and opacity tint it here, so
    // changing them needs no new texture.
    renderer.drawTexture(texture, source, nodeToWorld, Rect(Vec2(), getContentSize()), color, false, false);
}

}  // namespace frond
