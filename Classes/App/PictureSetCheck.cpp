/*
 * Compares the generated 1x pictures with their 2x counterparts and gathers mismatches as
 * problems, so one run can report many faults instead of stopping at the first. readAtlases turns
 * a folder of atlas files into a map from frame name to size; checkPictureSets builds one map per
 * scale and looks up each 1x frame in the 2x map. It then walks the loose 2x pictures and loads
 * both scales through the texture cache to compare pixel sizes. Both halves append to the same
 * problem list in the report.
 */
#include "App/PictureSetCheck.h"

#include <rapidjson/document.h>

#include <map>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

namespace {

constexpr const char* kAtlasFolder = "ui/atlas/";

struct AtlasFrameSize {
    std::string atlas;  // the atlas file, relative to its search path
    int w = 0, h = 0;
};

// The length test comes first: for a text shorter than the suffix the unsigned subtraction would
// wrap and compare would throw std::out_of_range.
bool endsWith(const std::string& text, const char* suffix) {
    const std::string s(suffix);
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// Frame sizes of every atlas in `folder`; a broken file is a problem.
std::map<std::string, AtlasFrameSize> readAtlases(const std::string& folder, float expectedScale,
                                                  std::vector<AssetProblem>& problems) {
    std::map<std::string, AtlasFrameSize> frames;
    FileUtils* files = FileUtils::getInstance();
    // A missing folder gives an empty map and no problem, so a lone 1x folder shows up later as
    // frames without twins.
    if (!files->isDirectoryExist(folder)) return frames;
    for (const std::string& path : files->listFilesRecursively(folder)) {
        if (!endsWith(path, ".json")) continue;
        const std::string name = TextureCache::relativeName(path);
        rapidjson::Document doc;
        const std::string text = files->getStringFromFile(path);
        doc.Parse(text.data(), text.size());
        if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("frames") || !doc["frames"].IsObject()) {
            problems.push_back({name, "", "not an atlas file (JSON object with \"frames\")"});
            continue;
        }
        // A file without a numeric scale counts as 1, which suits a 1x atlas but makes a 2x atlas
        // a problem. The frames of a wrongly scaled atlas are still read, so their sizes get
        // compared too.
        const float scale = doc.HasMember("scale") && doc["scale"].IsNumber() ? doc["scale"].GetFloat() : 1.0f;
        if (scale != expectedScale) {
            problems.push_back({name, "", "\"scale\" is " + std::to_string(static_cast<int>(scale)) + ", the set needs " +
                                              std::to_string(static_cast<int>(expectedScale))});
        }
        for (const auto& member : doc["frames"].GetObject()) {
            const auto& f = member.value;
            if (!f.IsObject() || !f.HasMember("w") || !f.HasMember("h") || !f["w"].IsInt() || !f["h"].IsInt()) {
                problems.push_back({name, member.name.GetString(), "frame needs whole w and h"});
                continue;
            }
            // Frame names are shared by the whole folder: if two atlases hold the same name, the
            // one listed later replaces the earlier size.
            frames[member.name.GetString()] = {name, f["w"].GetInt(), f["h"].GetInt()};
        }
    }
    return frames;
}

}  // namespace

PictureSetReport checkPictureSets() {
    PictureSetReport report;
    FileUtils* files = FileUtils::getInstance();
    const std::string doubleFolder = TextureCache::kDoubleFolder;
    if (!files->isDirectoryExist(kAtlasFolder) && !files->isDirectoryExist(doubleFolder)) return report;
    report.checked = true;

    const auto one = readAtlases(kAtlasFolder, 1, report.problems);
    const auto two = readAtlases(doubleFolder + kAtlasFolder, 2, report.problems);
    // The walk goes from 1x to 2x, so a 2x frame with no 1x counterpart is not reported. A 1x
    // frame of 40 x 25 needs exactly 80 x 50.
    for (const auto& [frame, size] : one) {
        ++report.frames;
        auto twin = two.find(frame);
        if (twin == two.end()) {
            report.problems.push_back({size.atlas, frame, "no 2x twin in the 2x atlases"});
        } else if (twin->second.w != 2 * size.w || twin->second.h != 2 * size.h) {
            report.problems.push_back({twin->second.atlas, frame,
                                       "2x frame is " + std::to_string(twin->second.w) + " x " +
                                           std::to_string(twin->second.h) + ", not twice " + std::to_string(size.w) +
                                           " x " + std::to_string(size.h)});
        }
    }

    // Loose 2x pictures: "2x/ui/..." against "ui/...".
    if (files->isDirectoryExist(doubleFolder + "ui/")) {
        for (const std::string& path : files->listFilesRecursively(doubleFolder + "ui/")) {
            const std::string name = TextureCache::relativeName(path);
            // Markers are handled before the extension test, which would skip them. With the
            // folder "2x/", the name "2x/ui/a.png.1x" has 14 characters; dropping 3 in front and 3
            // behind leaves "ui/a.png".
            if (endsWith(name, TextureCache::kSameAt1xSuffix)) {
                // Shown from 1x on purpose: its 1x picture must be there.
                const std::string oneName = name.substr(doubleFolder.size(), name.size() - doubleFolder.size() - 3);
                if (!files->isFileExist(oneName)) report.problems.push_back({name, "", "no 1x picture " + oneName});
                continue;
            }
            // Pictures inside the atlas folder are skipped because their frames were compared
            // above. The 9 is the length of "ui/atlas/" and must follow kAtlasFolder when that
            // changes.
            if (!(endsWith(name, ".png") || endsWith(name, ".jpg")) ||
                name.compare(0, doubleFolder.size() + 9, doubleFolder + kAtlasFolder) == 0) {
                continue;
            }
            ++report.pictures;
            const std::string oneName = name.substr(doubleFolder.size());
            RefPtr<Texture2D> big = TextureCache::getInstance()->addImageAtScale(name, 2);
            RefPtr<Texture2D> small =
                files->isFileExist(oneName) ? TextureCache::getInstance()->addImageAtScale(oneName, 1) : nullptr;
            if (!small) {
                report.problems.push_back({name, "", "no 1x picture " + oneName});
            } else if (big && (big->getPixelsWide() != 2 * small->getPixelsWide() ||
                               big->getPixelsHigh() != 2 * small->getPixelsHigh())) {
                report.problems.push_back({name, "", "2x picture is " + std::to_string(big->getPixelsWide()) + " x " +
                                                         std::to_string(big->getPixelsHigh()) + ", not twice " +
                                                         std::to_string(small->getPixelsWide()) + " x " +
                                                         std::to_string(small->getPixelsHigh())});
            }
        }
    }
    return report;
}
