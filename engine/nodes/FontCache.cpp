/*
 * Opens a font once per resolved file, pixel size and outline width, and hands out the same
 * TTF_Font for a repeated request. openFont first starts SDL_ttf through ensureTtf, then checks
 * the files known to fail, then the open fonts, and only then reads the file. All state sits in
 * one process-wide Cache, which owns the fonts; nothing here closes them, so callers must not
 * either.
 */
#include "engine/nodes/FontCache.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/nodes/TtfLibrary.h"
#include "engine/storage/FileUtils.h"

namespace frond::fonts {

namespace {

constexpr const char* kGameFont = "Fonts/Dirty Headline.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Cache {
    std::string defaultOverride;
    std::map<std::string, std::shared_ptr<Data>> bytes;  // by resolved path
    // Resolved path, pixel size, outline width. The outline is a setting of the font object, so
    // each width needs an object of its own.
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
    std::set<std::string> broken;  // files already reported
    bool ttfReady = false;
    bool ttfFailed = false;
    const TtfLibrary* library = nullptr;
};

Cache& cache() {
    // Never destroyed: fonts may be asked for while the process winds down.
    static Cache* instance = new Cache();
    return *instance;
}

// Both outcomes are remembered: after a failure later calls return false without trying or logging
// again.
bool ensureTtf() {
    Cache& c = cache();
    if (c.ttfReady) return true;
    if (c.ttfFailed) return false;
    std::string error;
    c.library = loadTtfLibrary(error);
    if (!c.library) {
        log::error("Label: cannot start SDL_ttf (%s)", error.c_str());
        c.ttfFailed = true;
        return false;
    }
    if (c.library->WasInit() == 0 && c.library->Init() != 0) {
        log::error("Label: cannot start SDL_ttf (%s)", TTF_GetError());
        c.ttfFailed = true;
        return false;
    }
    c.ttfReady = true;
    return true;
}

}  // namespace

std::string defaultFontFile() {
    Cache& c = cache();
    if (!c.defaultOverride.empty()) return c.defaultOverride;
    if (!FileUtils::getInstance()->fullPathForFilename(kGameFont).empty()) return kGameFont;
    return kSystemFont;
}

void setDefaultFontFile(const std::string& fontFile) { cache().defaultOverride = fontFile; }

TTF_Font* openFont(const std::string& fontFile, int pixelSize, int outline) {
    if (pixelSize <= 0 || !ensureTtf()) return nullptr;
    Cache& c = cache();
    const std::string name = fontFile.empty() ? defaultFontFile() : fontFile;
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(name);
    // Falls back to the plain name so that a file that was not found can be marked as broken too.
    const std::string& key = path.empty() ? name : path;
    if (c.broken.count(key)) return nullptr;
    auto found = c.fonts.find({key, pixelSize, outline});
    if (found != c.fonts.end()) return found->second;

    auto fail = [&](const char* what) -> TTF_Font* {
        log::error("Label: cannot use font %s (%s)", name.c_str(), what);
        c.broken.insert(key);
        return nullptr;
    };
    if (path.empty()) return fail("file not found");
    std::shared_ptr<Data>& data = c.bytes[key];
    if (!data) {
        data = std::make_shared<Data>(files->getDataFromFile(name));
        if (data->empty()) {
            // Drops the empty entry made by the lookup above; `data` refers into it and must not
            // be used after this.
            c.bytes.erase(key);
            return fail("empty or unreadable");
        }
    }
    // The bytes stay in the cache for as long as the process runs, so the font
    // may read them lazily.
    SDL_RWops* stream = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
    // The 1 hands the stream to SDL_ttf, which closes it, also when opening fails.
    TTF_Font* font = stream ? c.library->OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!font) return fail(TTF_GetError());
    if (outline > 0) c.library->SetFontOutline(font, outline);
    c.fonts[{key, pixelSize, outline}] = font;
    return font;
}

const TtfLibrary& ttf() { return *cache().library; }

}  // namespace frond::fonts
