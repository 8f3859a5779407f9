#include "engine/nodes/FontCache.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/sdl/TextRasteriser.h"
#include "engine/storage/FileUtils.h"

namespace frond::fonts {

namespace {

constexpr const char* kGameFont = "Fonts/Dirty Headline.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Cache {
    std::string defaultOverride;
    std::map<std::string, std::shared_ptr<Data>> bytes;  // by resolved path
    std::map<std::tuple<std::string, int, int>, FontFace*> fonts;
    std::set<std::string> broken;  // files already reported
};

Cache& cache() {
    // Never destroyed: fonts may be asked for while the process winds down.
    static Cache* instance = new Cache();
    return *instance;
}

}  // namespace

std::string defaultFontFile() {
    Cache& c = cache();
    if (!c.defaultOverride.empty()) return c.defaultOverride;
    if (!FileUtils::getInstance()->fullPathForFilename(kGameFont).empty()) return kGameFont;
    return kSystemFont;
}

void setDefaultFontFile(const std::string& fontFile) { cache().defaultOverride = fontFile; }

FontFace* openFont(const std::string& fontFile, int pixelSize, int outline) {
    if (pixelSize <= 0 || !startTextRasteriser()) return nullptr;
    Cache& c = cache();
    const std::string name = fontFile.empty() ? defaultFontFile() : fontFile;
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(name);
    const std::string& key = path.empty() ? name : path;
    if (c.broken.count(key)) return nullptr;
    auto found = c.fonts.find({key, pixelSize, outline});
    if (found != c.fonts.end()) return found->second;

    auto fail = [&](const char* what) -> FontFace* {
        log::error("Label: cannot use font %s (%s)", name.c_str(), what);
        c.broken.insert(key);
        return nullptr;
    };
    if (path.empty()) return fail("file not found");
    std::shared_ptr<Data>& data = c.bytes[key];
    if (!data) {
        data = std::make_shared<Data>(files->getDataFromFile(name));
        if (data->empty()) {
            c.bytes.erase(key);
            return fail("empty or unreadable");
        }
    }
    // The bytes stay in the cache for as long as the process runs, so the font
    // may read them lazily.
    std::string error;
    FontFace* font = openFontFace(data->data(), data->size(), pixelSize, outline, error);
    if (!font) return fail(error.c_str());
    c.fonts[{key, pixelSize, outline}] = font;
    return font;
}

}  // namespace frond::fonts
