#pragma once
// TextRasteriser: TrueType text measured and drawn to RGBA pixels, through SDL_ttf.
// Labels lay out and compose the lines; this only measures and draws one line.

#include <cstddef>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RgbaPixels.h"

namespace frond {

// One opened font at one pixel size and outline width. Opaque; never freed
// (fonts may be asked for while the process winds down).
struct FontFace;

// Starts the text library on first use; false (with one log line, said once)
// when it cannot start.
bool startTextRasteriser();

// The font in `bytes`, which must stay alive as long as the face, at `pixelSize`
// with an outline of `outline` pixels (0 = plain glyphs); null with `error` set
// when the bytes are not a usable font.
FontFace* openFontFace(const unsigned char* bytes, std::size_t size, int pixelSize, int outline, std::string& error);

// The distance in pixels from one line's top to the next one's.
int fontLineSkip(FontFace* face);
// The width in pixels of `text` on one line (0 for empty text or on failure).
int measureText(FontFace* face, const std::string& text);
// `text` on one line in `color` (its alpha ignored: glyph edges carry their own);
// empty for empty text or on failure.
RgbaPixels rasteriseLine(FontFace* face, const std::string& text, Color4B color);

}  // namespace frond
