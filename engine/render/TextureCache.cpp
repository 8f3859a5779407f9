/*
 * Finds a picture by name, picks the 1x or 2x file for it and keeps one shared texture per
 * resolved path. addImage() chooses the file and scale, then addImageAtScale() looks in the cache,
 * the remembered failures and finally on disk. Changing the scale empties all of these, because
 * entries do not record which set was chosen when they were made.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/View.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {
// Above this many pixels per design unit the 1x pictures would be stretched visibly.
constexpr float kDoubleSetFrom = 1.2f;

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

TextureCache* TextureCache::getInstance() {
    // Made on first use and never deleted, so its textures are not released while the program's
    // static objects are destroyed.
    static TextureCache* instance = new TextureCache();
    return instance;
}

float TextureCache::pictureScaleForView(float viewScaleX, float viewScaleY) {
    // The larger axis decides: scales 1.1 and 1.3 choose the 2x set, while exactly 1.2 on both
    // stays with 1x.
    return std::max(viewScaleX, viewScaleY) > kDoubleSetFrom ? 2.0f : 1.0f;
}

float TextureCache::pictureScaleForView(const View& view) {
    return pictureScaleForView(view.getScaleX(), view.getScaleY());
}

void TextureCache::setPictureScale(float scale) {
    float chosen = scale == 2.0f ? 2.0f : 1.0f;
    // Without a 2x set at all (a build that ships 1x only) every picture would fall back.
    if (chosen == 2.0f && !FileUtils::getInstance()->isDirectoryExist(kDoubleFolder)) {
        log::info("TextureCache: no 2x picture set on the search paths; pictures from the 1x set");
        chosen = 1.0f;
    }
    // Compared after the missing-folder check, so asking for 2 without that folder while already
    // at 1 keeps the cache.
    if (chosen == pictureScale_) return;
    pictureScale_ = chosen;
    textures_.clear();
    failures_.clear();
    fallbacksLogged_.clear();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    log::info("TextureCache: pictures from the %s set", chosen == 2.0f ? "2x" : "1x");
}

std::string TextureCache::relativeName(const std::string& filename) {
    if (filename.empty() || filename[0] != '/') return filename;
    FileUtils* files = FileUtils::getInstance();
    // Search paths may be relative to the asset root, so they are made full before comparing;
    // names that do not start with a slash return above unchanged.
    std::vector<std::string> folders{files->getAssetRoot()};
    for (const std::string& path : files->getSearchPaths()) {
        folders.push_back(!path.empty() && path[0] == '/' ? path : files->getAssetRoot() + path);
    }
    // The deepest folder that holds it: an installed generated folder lies inside the assets.
    std::size_t best = 0;
    for (std::string folder : folders) {
        if (folder.empty()) continue;
        // The closing slash stops "/data/ui" from matching "/data/ui2/x.png".
        if (folder.back() != '/') folder += '/';
        if (startsWith(filename, folder) && folder.size() > best) best = folder.size();
    }
    // With no match best is still 0 and the whole name comes back.
    return filename.substr(best);
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    if (filename.empty()) return nullptr;
    if (pictureScale_ == 2.0f) {
        const std::string relative = relativeName(filename);
        if (!startsWith(relative, kDoubleFolder)) {
            const std::string twin = kDoubleFolder + relative;
            FileUtils* files = FileUtils::getInstance();
            if (files->isFileExist(twin)) {
                // A 2x file that exists but cannot be loaded gives null here, and the code goes on
                // to the 1x picture.
                if (Texture2D* texture = addImageAtScale(twin, 2.0f)) return texture;
            } else if (files->isFileExist(twin + kSameAt1xSuffix)) {
                // The set says this picture is shown from 1x on purpose: no line.
            } else if (files->isFileExist(filename) && fallbacksLogged_.insert(relative).second) {
                log::info("TextureCache: %s has no 2x picture; drawing the 1x one", relative.c_str());
            }
        }
    }
    // A name already under the 2x folder gets scale 2 even while the 1x set is chosen.
    return addImageAtScale(filename, startsWith(relativeName(filename), kDoubleFolder) ? 2.0f : 1.0f);
}

Texture2D* TextureCache::addImageAtScale(const std::string& filename, float scale) {
    if (filename.empty()) return nullptr;
    // The name is tried as given first, which finds textures registered by addTexture() and spares
    // a path look-up.
    if (auto it = textures_.find(filename); it != textures_.end()) return it->second.get();
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filename);
    // Different names for one file share an entry through the full path; an unresolved name
    // becomes its own key, so its failure can be remembered.
    const std::string& key = fullPath.empty() ? filename : fullPath;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    if (failures_.count(key)) return nullptr;
    // getDataFromFile logs a missing file itself; decoding logs a broken one.
    const Data data = fullPath.empty() ? Data() : FileUtils::getInstance()->getDataFromFile(filename);
    if (fullPath.empty()) log::error("TextureCache: picture %s not found", filename.c_str());
    Texture2D* texture = data.empty() ? nullptr : Texture2D::createWithImageData(data.data(), data.size(), filename);
    if (!texture) {
        failures_[key] = true;
        return nullptr;
    }
    texture->setScale(scale);
    // Lets the texture drop its compressed bytes after decoding and read them again under the same
    // name.
    texture->setSourceFile(filename);
    textures_[key] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    // Replaces a texture already under this key; null is ignored.
    if (texture) textures_[key] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.get();
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(key);
    it = textures_.find(fullPath);
    return it != textures_.end() ? it->second.get() : nullptr;
}

// Takes the exact key: a picture loaded from a file is stored under its full path.
void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the cache holds the only reference.
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    // Forgetting failures lets files that were missing or broken be tried again.
    failures_.clear();
    fallbacksLogged_.clear();
}

}  // namespace frond
