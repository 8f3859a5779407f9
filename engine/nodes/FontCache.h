#pragma once
// FontCache (inside of Label): TrueType fonts opened once per file, size and
// outline width, from bytes read through FileUtils and kept alive as long as
// the fonts that use them. SDL_ttf is opened (TtfLibrary) and initialised on first use.
//
// A font file that cannot be read or opened logs one line naming it, once per
// file, and gives null from then on.

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace frond::fonts {

// The font file used when a label names none.
std::string defaultFontFile();
void setDefaultFontFile(const std::string& fontFile);

// The font `fontFile` ("" = the default) at `pixelSize`, with an outline of
// `outline` pixels drawn by SDL_ttf (0 = plain glyphs); null when unusable.
TTF_Font* openFont(const std::string& fontFile, int pixelSize, int outline);

struct TtfLibrary;
// SDL_ttf's functions; only valid once openFont has given a font.
const TtfLibrary& ttf();

}  // namespace frond::fonts
