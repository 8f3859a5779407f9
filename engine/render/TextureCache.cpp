/*
 * Loads pictures through FileUtils and Texture2D and hands out one shared texture per resolved
 * path. Lookups try the name as given first and then its full path, so textures registered in code
 * and pictures read from files can live in one map. The map's RefPtr keeps a texture alive, while
 * callers get a plain pointer. Failed keys sit in a second map until removeAllTextures() clears
 * both.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace frond {

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    if (filename.empty()) return nullptr;
    if (auto it = textures_.find(filename); it != textures_.end()) return it->second.get();
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filename);
    const std::string& key = fullPath.empty() ? filename : fullPath;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    // Checked after textures_, so a texture registered later under a failed key is still found.
    if (failures_.count(key)) return nullptr;
    // getDataFromFile logs a missing file itself; decoding logs a broken one.
    const Data data = fullPath.empty() ? Data() : FileUtils::getInstance()->getDataFromFile(filename);
    if (fullPath.empty()) log::error("TextureCache: picture %s not found", filename.c_str());
    Texture2D* texture = data.empty() ? nullptr : Texture2D::createWithImageData(data.data(), data.size(), filename);
    if (!texture) {
        failures_[key] = true;
        return nullptr;
    }
    textures_[key] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (texture) textures_[key] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.get();
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(key);
    it = textures_.find(fullPath);
    return it != textures_.end() ? it->second.get() : nullptr;
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the cache's own RefPtr is the last holder. erase() hands back the
        // next position because the erased iterator is no longer valid.
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    failures_.clear();
}

}  // namespace frond
