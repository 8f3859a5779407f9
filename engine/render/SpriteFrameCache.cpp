#include "engine/render/SpriteFrameCache.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/base/JsonParse.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {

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
        return std::equal(s.rbegin(), s.rend(), name.rbegin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return endsWith(".png") || endsWith(".jpg") || endsWith(".jpeg");
}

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

struct ParsedFrame {
    std::string name;
    Rect rect;
    Vec2 offset;
    Size sourceSize;
};

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& atlasFile) {
    if (framesOfFile_.count(atlasFile)) return true;
    FileUtils* files = FileUtils::getInstance();
    if (files->fullPathForFilename(atlasFile).empty()) {
        log::error("SpriteFrameCache: atlas %s not found", atlasFile.c_str());
        return false;
    }
    const std::string text = files->getStringFromFile(atlasFile);
    rapidjson::Document doc;
    const json::ParseError parseError = json::parseJsonText(doc, text);
    auto fail = [&](const std::string& what) {
        log::error("SpriteFrameCache: atlas %s: %s", atlasFile.c_str(), what.c_str());
        return false;
    };
    if (parseError) return fail("not a JSON object (" + parseError.message + " at byte " + std::to_string(parseError.offset) + ")");
    if (!doc.IsObject()) return fail("not a JSON object");
    auto picture = doc.FindMember("picture");
    if (picture == doc.MemberEnd() || !picture->value.IsString() || picture->value.GetStringLength() == 0) {
        return fail("\"picture\" must name the packed picture");
    }
    if (!FileUtils::isAssetRelativeName(picture->value.GetString())) {
        return fail("\"picture\" names a file outside the asset folder");
    }
    auto framesMember = doc.FindMember("frames");
    if (framesMember == doc.MemberEnd() || !framesMember->value.IsObject()) return fail("\"frames\" must be an object");

    std::vector<ParsedFrame> parsed;
    for (const auto& member : framesMember->value.GetObject()) {
        const std::string name = member.name.GetString();
        const auto& f = member.value;
        ParsedFrame frame{name, {}, {}, {}};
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
            if (!readPair(f, "sourceSize", a, b) || a < w || b < h) {
                return fail("frame \"" + name + "\": sourceSize must be [w, h] no smaller than the frame");
            }
            frame.sourceSize = Size(a, b);
        }
        parsed.push_back(frame);
    }

    const std::string picturePath = folderOf(atlasFile) + picture->value.GetString();
    Texture2D* texture = TextureCache::getInstance()->addImage(picturePath);
    if (!texture) return fail("picture " + picturePath + " cannot be loaded");
    for (const ParsedFrame& frame : parsed) {
        if (frame.rect.getMaxX() > texture->getPixelsWide() || frame.rect.getMaxY() > texture->getPixelsHigh()) {
            return fail("frame \"" + frame.name + "\" lies outside the picture");
        }
    }

    std::vector<std::string>& names = framesOfFile_[atlasFile];
    for (const ParsedFrame& frame : parsed) {
        frames_[frame.name] = SpriteFrame::createWithTexture(texture, frame.rect, frame.offset, frame.sourceSize);
        misses_.erase(frame.name);
        names.push_back(frame.name);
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
    framesOfFile_.erase(it);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frames_[name] = frame;
    misses_.erase(name);
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it != frames_.end() ? it->second.get() : nullptr;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = findSpriteFrame(name)) return frame;
    if (misses_.count(name)) return nullptr;
    SpriteFrame* frame = loadPictureFrame(name);
    if (!frame) {
        misses_.insert(name);
        return nullptr;
    }
    frames_[name] = frame;
    return frame;
}

SpriteFrame* SpriteFrameCache::loadPictureFrame(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    std::string path;
    if (!files->fullPathForFilename(name).empty()) {
        path = name;
    } else {
        indexPictureFolder();
        auto it = pictureIndex_.find(fileNameOf(name));
        if (it != pictureIndex_.end()) path = it->second;
    }
    if (path.empty()) {
        log::error("SpriteFrameCache: no sprite frame or picture named %s", name.c_str());
        return nullptr;
    }
    // The texture cache logs a picture that is there but cannot be decoded.
    return SpriteFrame::create(path);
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

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    framesOfFile_.clear();
    misses_.clear();
    pictureIndex_.clear();
    pictureIndexBuilt_ = false;
}

void SpriteFrameCache::setPictureFolder(const std::string& folder) {
    pictureFolder_ = folder;
    if (!pictureFolder_.empty() && pictureFolder_.back() != '/') pictureFolder_ += '/';
    pictureIndex_.clear();
    pictureIndexBuilt_ = false;
    misses_.clear();
}

}  // namespace frond
