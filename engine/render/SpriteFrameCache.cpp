/*
 * Answers a frame name with a SpriteFrame, from those already loaded or by finding and loading one
 * on demand. Atlas files are first parsed into plain descriptions; a texture is requested only
 * when a whole file is added or one of its frames is asked for. Lookups use folder indexes, built
 * on first use and kept until the folder is set again or the cache is emptied, and names that fail
 * are remembered. While the 2x set is chosen, 2x sources are tried before 1x ones. The tables are
 * shared without a lock, so calls must not overlap between threads.
 */
#include "engine/render/SpriteFrameCache.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/base/JsonParse.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {

// Keeps the trailing slash so a file name can be appended directly: "a/b/c.json" gives "a/b/", and
// "c.json" gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isPictureName(const std::string& name) {
    auto endsWith = [&](const char* suffix) {
        const std::string s(suffix);
        if (name.size() < s.size()) return false;
        // Compares from the last character backwards and lowers only the name's letters, so
        // "A.PNG" matches while the suffixes passed in must be lower case.
        return std::equal(s.rbegin(), s.rend(), name.rbegin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return endsWith(".png") || endsWith(".jpg") || endsWith(".jpeg");
}

// On failure `out` keeps its value, so callers set their default before the call.
bool readNumber(const rapidjson::Value& object, const char* key, float& out) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsNumber()) return false;
    out = it->value.GetFloat();
    return true;
}

bool readPair(const rapidjson::Value& object, const char* key, float& a, float& b) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return false;
    const auto& v = it->value;
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) return false;
    a = v[0].GetFloat();
    b = v[1].GetFloat();
    return true;
}

bool isAtlasName(const std::string& name) {
    // Unlike picture names, the ending is matched case-sensitively, and ".json" with nothing
    // before it does not count.
    return name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool pictureSetIsDouble() { return TextureCache::getInstance()->getPictureScale() == 2.0f; }

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Created on first use and not deleted, so it can still be reached while other statics are
    // destroyed at exit.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

// Fills `out` only when the whole file is valid; one bad frame rejects the file, with the reason
// in `error`. Rectangles are not checked against the picture here, because no texture is loaded;
// addSpriteFramesWithFile and loadAtlasFrame do that.
bool SpriteFrameCache::parseAtlas(const std::string& atlasFile, AtlasFrames& out, std::string& error) {
    FileUtils* files = FileUtils::getInstance();
    if (files->fullPathForFilename(atlasFile).empty()) {
        error = "not found";
        return false;
    }
    const std::string text = files->getStringFromFile(atlasFile);
    rapidjson::Document doc;
    const json::ParseError parseError = json::parseJsonText(doc, text);
    auto fail = [&](const std::string& what) {
        error = what;
        return false;
    };
    if (parseError) return fail("not a JSON object (" + parseError.message + " at byte " + std::to_string(parseError.offset) + ")");
    if (!doc.IsObject()) return fail("not a JSON object");
    auto picture = doc.FindMember("picture");
    if (picture == doc.MemberEnd() || !picture->value.IsString() || picture->value.GetStringLength() == 0) {
        return fail("\"picture\" must name the packed picture");
    }
    // Must come before the name is joined to the atlas's folder below, since the name is whatever
    // the file says.
    if (!FileUtils::isAssetRelativeName(picture->value.GetString())) {
        return fail("\"picture\" names a file outside the asset folder");
    }
    float scale = 1;
    // A missing scale leaves 1; one that is present but not a number, or is 1.5 for instance,
    // fails the file.
    if (doc.HasMember("scale") && (!readNumber(doc, "scale", scale) || (scale != 1 && scale != 2))) {
        return fail("\"scale\" must be 1 or 2");
    }
    auto framesMember = doc.FindMember("frames");
    if (framesMember == doc.MemberEnd() || !framesMember->value.IsObject()) return fail("\"frames\" must be an object");

    // The picture is named relative to its atlas: "ui/main.json" with picture "main.png" gives
    // "ui/main.png".
    const std::string picturePath = folderOf(atlasFile) + picture->value.GetString();
    AtlasFrames parsed;
    for (const auto& member : framesMember->value.GetObject()) {
        const std::string name = member.name.GetString();
        const auto& f = member.value;
        AtlasFrame frame{picturePath, scale, {}, {}, {}};
        float x = 0, y = 0, w = 0, h = 0;
        if (!f.IsObject() || !readNumber(f, "x", x) || !readNumber(f, "y", y) || !readNumber(f, "w", w) ||
            !readNumber(f, "h", h) || w <= 0 || h <= 0 || x < 0 || y < 0) {
            return fail("frame \"" + name + "\" needs x, y >= 0 and w, h > 0");
        }
        frame.rect = Rect(x, y, w, h);
        float a = 0, b = 0;
        if (f.HasMember("offset")) {
            if (!readPair(f, "offset", a, b)) return fail("frame \"" + name + "\": offset must be [x, y]");
            frame.offset = Vec2(a, b);
        }
        frame.sourceSize = Size(w, h);
        if (f.HasMember("sourceSize")) {
            // Trimming can only cut a picture down, so a 60 x 40 frame may declare [100, 80] but
            // not [50, 80].
            if (!readPair(f, "sourceSize", a, b) || a < w || b < h) {
                return fail("frame \"" + name + "\": sourceSize must be [w, h] no smaller than the frame");
            }
            frame.sourceSize = Size(a, b);
        }
        // A name repeated within one file keeps its last description.
        parsed[name] = frame;
    }
    out = std::move(parsed);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& atlasFile) {
    // The key is the name the caller passed, even when the 2x twin is what gets read, so the
    // loaded check and removal work with that same name.
    if (framesOfFile_.count(atlasFile)) return true;
    auto fail = [&](const std::string& what) {
        log::error("SpriteFrameCache: atlas %s: %s", atlasFile.c_str(), what.c_str());
        return false;
    };
    // The 2x twin of the atlas when that set is chosen and the twin is there.
    std::string file = atlasFile;
    const std::string twin = TextureCache::kDoubleFolder + TextureCache::relativeName(atlasFile);
    // A name already inside the 2x folder is left alone; otherwise the folder would be prefixed
    // twice.
    if (pictureSetIsDouble() && !startsWith(TextureCache::relativeName(atlasFile), TextureCache::kDoubleFolder) &&
        FileUtils::getInstance()->isFileExist(twin)) {
        file = twin;
    }
    AtlasFrames parsed;
    std::string error;
    if (!parseAtlas(file, parsed, error)) return fail(error);
    if (parsed.empty()) {
        // The empty entry marks the file as loaded. Returning here also keeps begin() below from
        // being read on an empty table.
        framesOfFile_[atlasFile];
        return true;
    }
    // parseAtlas gives all frames of a file the same picture and scale, so any one of them will
    // do.
    const AtlasFrame& first = parsed.begin()->second;
    Texture2D* texture = TextureCache::getInstance()->addImageAtScale(first.picture, first.scale);
    if (!texture) return fail("picture " + first.picture + " cannot be loaded");
    // Sorted, so which frame a broken file names does not depend on hashing.
    std::vector<std::string> names;
    for (const auto& [name, frame] : parsed) names.push_back(name);
    std::sort(names.begin(), names.end());
    // All rectangles are checked before the tables change, so a refused file adds no frames and is
    // not marked as loaded; a later call tries it again.
    for (const std::string& name : names) {
        const Rect& rect = parsed[name].rect;
        if (rect.getMaxX() > texture->getPixelsWide() || rect.getMaxY() > texture->getPixelsHigh()) {
            return fail("frame \"" + name + "\" lies outside the picture");
        }
    }
    std::vector<std::string>& added = framesOfFile_[atlasFile];
    for (const std::string& name : names) {
        const AtlasFrame& frame = parsed[name];
        // A frame already held under this name is replaced.
        frames_[name] = SpriteFrame::createWithTexture(texture, frame.rect, frame.offset, frame.sourceSize);
        // Lookups read frames_ before misses_, so this matters once the frame is removed: the name
        // is then searched for again instead of being answered with null at once.
        misses_.erase(name);
        added.push_back(name);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& atlasFile) const {
    return framesOfFile_.count(atlasFile) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& atlasFile) {
    auto it = framesOfFile_.find(atlasFile);
    if (it == framesOfFile_.end()) return;
    for (const std::string& name : it->second) frames_.erase(name);
    // With the entry gone, addSpriteFramesWithFile reads the file again.
    framesOfFile_.erase(it);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frames_[name] = frame;
    misses_.erase(name);
}

// Looks only among loaded frames and never loads; getSpriteFrameByName is the one that searches.
SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it != frames_.end() ? it->second.get() : nullptr;
}

// Tries, in order, loaded frames, remembered misses, the 2x atlases and a loose 2x picture if that
// set is chosen, then the 1x atlases and finally a picture file. The first hit is stored, so the
// search runs once per name until the frame is removed.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = findSpriteFrame(name)) return frame;
    if (misses_.count(name)) return nullptr;
    SpriteFrame* frame = nullptr;
    const bool twice = pictureSetIsDouble();
    if (twice) {
        indexAtlasFolder(1);
        if (auto it = atlasIndex_[1].find(name); it != atlasIndex_[1].end()) frame = loadAtlasFrame(it->second, name);
        if (!frame) {
            // A loose 2x picture: the texture cache takes the twin of the 1x file.
            const std::string path = picturePathFor(name);
            // Checked before the 1x atlases, so a loose 2x picture wins over a 1x atlas frame of
            // the same name.
            if (!path.empty() && FileUtils::getInstance()->isFileExist(TextureCache::kDoubleFolder + path)) {
                frame = SpriteFrame::create(path);
            }
        }
    }
    if (!frame) {
        indexAtlasFolder(0);
        if (auto it = atlasIndex_[0].find(name); it != atlasIndex_[0].end()) {
            frame = loadAtlasFrame(it->second, name);
            if (frame && twice) log::info("SpriteFrameCache: %s has no 2x picture; drawing the 1x one", name.c_str());
        }
    }
    if (!frame) frame = loadPictureFrame(name);
    if (!frame) {
        // Spares later calls the search and its error line. Adding the frame, setting either
        // folder again or emptying the cache lifts this.
        misses_.insert(name);
        return nullptr;
    }
    frames_[name] = frame;
    return frame;
}

SpriteFrame* SpriteFrameCache::loadAtlasFrame(const AtlasFrame& frame, const std::string& name) {
    Texture2D* texture = TextureCache::getInstance()->addImageAtScale(frame.picture, frame.scale);
    if (!texture) return nullptr;  // logged by the texture cache, once
    // The index holds rectangles that were parsed without the picture at hand, so this one is
    // checked now that the size is known. Touching the edge is allowed: x 90 with width 10 fits a
    // 100 pixel picture.
    if (frame.rect.getMaxX() > texture->getPixelsWide() || frame.rect.getMaxY() > texture->getPixelsHigh()) {
        log::error("SpriteFrameCache: atlas picture %s: frame \"%s\" lies outside the picture", frame.picture.c_str(),
                   name.c_str());
        return nullptr;
    }
    return SpriteFrame::createWithTexture(texture, frame.rect, frame.offset, frame.sourceSize);
}

// An existing path is taken as it is; otherwise only the file name counts, so "old/ok.png" can
// find "ok.png" anywhere under the picture folder. The result is relative, which lets the caller
// put the 2x folder in front; empty means not found.
std::string SpriteFrameCache::picturePathFor(const std::string& name) {
    if (FileUtils::getInstance()->isFileExist(name)) return TextureCache::relativeName(name);
    indexPictureFolder();
    auto it = pictureIndex_.find(fileNameOf(name));
    return it != pictureIndex_.end() ? TextureCache::relativeName(it->second) : std::string();
}

SpriteFrame* SpriteFrameCache::loadPictureFrame(const std::string& name) {
    const std::string path = picturePathFor(name);
    if (path.empty()) {
        log::error("SpriteFrameCache: no sprite frame or picture named %s", name.c_str());
        return nullptr;
    }
    // The texture cache logs a picture that is there but cannot be decoded.
    return SpriteFrame::create(path);
}

// Parses the atlases of one set, 0 for 1x and 1 for 2x, without loading their pictures.
void SpriteFrameCache::indexAtlasFolder(int set) {
    if (atlasIndexBuilt_[set]) return;
    // Set before the folder is examined, so a missing folder or a broken atlas is not read and
    // logged again on each lookup.
    atlasIndexBuilt_[set] = true;
    FileUtils* files = FileUtils::getInstance();
    const std::string folder = (set == 1 ? TextureCache::kDoubleFolder : "") + atlasFolder_;
    if (!files->isDirectoryExist(folder)) return;
    for (const std::string& path : files->listFilesRecursively(folder)) {
        if (!isAtlasName(path)) continue;
        AtlasFrames parsed;
        std::string error;
        if (!parseAtlas(path, parsed, error)) {
            log::error("SpriteFrameCache: atlas %s: %s", path.c_str(), error.c_str());
            continue;
        }
        // emplace keeps the first entry, so when two atlases share a frame name the one listed
        // earlier wins.
        for (auto& [name, frame] : parsed) atlasIndex_[set].emplace(name, std::move(frame));
    }
}

void SpriteFrameCache::indexPictureFolder() {
    if (pictureIndexBuilt_) return;
    pictureIndexBuilt_ = true;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isDirectoryExist(pictureFolder_)) return;
    // Sorted full paths: the first of two pictures with the same file name wins, every run.
    for (const std::string& path : files->listFilesRecursively(pictureFolder_)) {
        const std::string name = fileNameOf(path);
        if (!isPictureName(name)) continue;
        auto [it, added] = pictureIndex_.emplace(name, path);
        if (!added) {
            log::info("SpriteFrameCache: picture %s also at %s; using %s", name.c_str(), path.c_str(),
                      it->second.c_str());
        }
    }
}

// Drops only the loaded frame. A later lookup may load it again from the indexes, but the atlas
// file still counts as loaded, so adding that file again does nothing.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

// Indexes and misses go too, so the next lookup reads the folders afresh and sees files that have
// changed.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    framesOfFile_.clear();
    misses_.clear();
    pictureIndex_.clear();
    pictureIndexBuilt_ = false;
    atlasIndex_[0].clear();
    atlasIndex_[1].clear();
    atlasIndexBuilt_[0] = atlasIndexBuilt_[1] = false;
}

void SpriteFrameCache::setAtlasFolder(const std::string& folder) {
    atlasFolder_ = folder;
    // The folder is used as a prefix, so "atlas" becomes "atlas/"; an empty one stays empty.
    if (!atlasFolder_.empty() && atlasFolder_.back() != '/') atlasFolder_ += '/';
    // Both sets are dropped because the 2x folder path is built from this one. Frames already
    // loaded stay.
    atlasIndex_[0].clear();
    atlasIndex_[1].clear();
    atlasIndexBuilt_[0] = atlasIndexBuilt_[1] = false;
    misses_.clear();
}

void SpriteFrameCache::setPictureFolder(const std::string& folder) {
    pictureFolder_ = folder;
    if (!pictureFolder_.empty() && pictureFolder_.back() != '/') pictureFolder_ += '/';
    pictureIndex_.clear();
    pictureIndexBuilt_ = false;
    // A name that failed may exist in the new folder, so the misses must go along with the index.
    misses_.clear();
}

}  // namespace frond
