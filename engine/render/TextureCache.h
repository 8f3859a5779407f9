#pragma once
// TextureCache: pictures by file name, decoded once and shared.
//
// Two picture sets: the design-size set (scale 1) and, for screens of more than
// about 1.2 pixels per design unit, a set drawn at twice the size, kept under the
// folder "2x/" of any search path with the same relative names
// ("ui/board/Board_Ludo_Star.png" → "2x/ui/board/Board_Ludo_Star.png"). With the
// 2x set chosen, a picture is loaded from it when it is there (its texture gets
// scale 2) and otherwise from the 1x set, with one log line per picture (none for a
// picture the 2x set marks as shown from 1x, see kSameAt1xSuffix).

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace frond {

class View;

class TextureCache {
public:
    static TextureCache* getInstance();

    // The folder of the 2x set below a search path.
    static constexpr const char* kDoubleFolder = "2x/";
    // "2x/<path>.1x" in place of a 2x picture: the 1x picture serves the 2x set on
    // purpose (a soft backdrop whose 2x twin cannot be told apart), without a log line.
    static constexpr const char* kSameAt1xSuffix = ".1x";
    // The set for a view: 2 when either axis shows more than 1.2 pixels per design unit, else 1.
    static float pictureScaleForView(float viewScaleX, float viewScaleY);
    static float pictureScaleForView(const View& view);

    // The set pictures are loaded from (1 or 2; anything else counts as 1; 2 without
    // a "2x/" folder on the search paths stays 1, with one log line). A change
    // forgets the cached textures, the remembered failures and every sprite frame,
    // so later look-ups load from the new set; nodes keep what they show.
    void setPictureScale(float scale);
    float getPictureScale() const { return pictureScale_; }

    // The picture named `filename` (resolved by FileUtils) from the chosen set,
    // loading it on first use; null with one log line when it is missing or not a
    // picture. Failures are remembered, so a broken picture logs once.
    Texture2D* addImage(const std::string& filename);
    // Exactly the file `filename`, its texture marked with `scale` (atlas pictures,
    // which say their own scale); no look-up in the other set.
    Texture2D* addImageAtScale(const std::string& filename, float scale);
    // Registers a texture made in code under a name.
    void addTexture(const std::string& key, Texture2D* texture);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    // Drops textures nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

    // `filename` relative to the search path that holds it ("ui/x.png" for
    // "<assets>/ui/x.png"); a name that lies under no search path comes back as it is.
    static std::string relativeName(const std::string& filename);

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;  // by full path or key
    std::unordered_map<std::string, bool> failures_;
    std::unordered_set<std::string> fallbacksLogged_;  // 1x pictures reported missing from the 2x set
    float pictureScale_ = 1;
};

}  // namespace frond
