#pragma once
// TextureCache: pictures by file name, decoded once and shared.

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace frond {

class TextureCache {
public:
    static TextureCache* getInstance();

    // The picture named `filename` (resolved by FileUtils), loading it on first use;
    // null with one log line when it is missing or not a picture. Failures are
    // remembered, so a broken picture logs once.
    Texture2D* addImage(const std::string& filename);
    // Registers a texture made in code under a name.
    void addTexture(const std::string& key, Texture2D* texture);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    // Drops textures nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;  // by full path or key
    std::unordered_map<std::string, bool> failures_;
};

}  // namespace frond
