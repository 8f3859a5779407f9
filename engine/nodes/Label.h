#pragma once
// Label: UTF-8 text drawn with a TrueType font.
//
// Style: font file and size, text colour, an outline (width in pixels and
// colour, drawn under the glyphs), a shadow (offset and colour, under both),
// horizontal and vertical alignment, and dimensions: a width > 0 wraps lines at
// spaces (a word longer than the width is broken between characters), a height
// > 0 fixes the box height and text beyond it is cut off. Line breaks in the
// text are kept.
//
// The layout (line breaks, content size) is worked out as soon as text or style
// change, so getContentSize() is always current. The picture of the text is
// rendered once per change, on the next draw or getTexture(), and reused until
// text or style change again; setting a value equal to the current one changes
// nothing. Fonts are read through FileUtils and opened once per file and size.
// A font that cannot be read or opened logs one line naming it (once per file)
// and the label shows nothing. With no font given the label uses the game font
// ("Fonts/Dirty Headline.ttf") when the file reader finds it, else DejaVu Sans.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace frond {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    static Label* create();
    // `fontFile` empty: the default font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    // A "system font" is the default font unless `fontName` names a TTF file.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Left,
                                       TextVAlignment vAlignment = TextVAlignment::Top);

    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // Empty: the default font.
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // The default font file; "" restores the built-in choice.
    static void setDefaultFontFile(const std::string& fontFile);
    static std::string getDefaultFontFile();

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    // Width in pixels (≤ 0 switches the outline off).
    void enableOutline(const Color4B& color, int width = 1);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    int getOutlineWidth() const { return outlineWidth_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    // Offset in design units (x right, y up).
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), const Size& offset = Size(2, -2));
    void disableShadow();
    bool isShadowEnabled() const { return shadowEnabled_; }
    // Outline and shadow off.
    void disableEffect();

    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    void setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // 0 in either direction: unbounded in that direction.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }

    // The lines after wrapping, and the height of one line in design units.
    const std::vector<std::string>& getLines() const { return lines_; }
    float getLineHeight() const { return lineHeight_; }
    // False when the font could not be opened (the label shows nothing).
    bool isFontUsable() const { return fontUsable_; }

    // The rendered picture of the text (rendered now if out of date); null when
    // there is nothing to show.
    Texture2D* getTexture();
    // How many times the text picture was rendered (tests: rendering only on change).
    int getRenderCount() const { return renderCount_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Label() = default;

private:
    void relayout();
    void renderTexture();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 24;
    Color4B textColor_{255, 255, 255, 255};
    int outlineWidth_ = 0;
    Color4B outlineColor_{0, 0, 0, 255};
    bool shadowEnabled_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_{2, -2};
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    Size dimensions_;

    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;  // rendered pixels, without outline
    float lineHeight_ = 0;         // design units
    int pixelLineHeight_ = 0;      // rendered pixels
    float renderScale_ = 1;        // rendered pixels per design unit
    bool fontUsable_ = false;
    bool textureDirty_ = true;
    RefPtr<Texture2D> texture_;
    int renderCount_ = 0;
};

}  // namespace frond
