#pragma once
// SpriteFrameCache: sprite frames by name.
//
// Frames come from atlases (a JSON file naming one packed picture and the
// rectangle of every frame in it, see docs/atlases.md) or, for a name no atlas
// defines, from a picture file of that name: first as a path the file reader
// resolves ("ui/Main/GameBG_1.jpg"), then by file name alone anywhere under the
// picture folder ("AvatarHead_3.png" → "ui/avatar/AvatarHead_3.png"). The folder
// is indexed once, on the first name that needs it. A name found nowhere logs one
// line (once) and gives null.
//
// The atlases of the atlas folder ("ui/atlas/", and "2x/ui/atlas/" for the 2x set)
// are indexed the same way, on the first look-up; an atlas picture is loaded when
// the first of its frames is asked for. With the 2x set chosen (TextureCache) a
// name is looked for in a 2x atlas, then as a 2x picture file, then in a 1x atlas
// and as a 1x picture file; a 1x fallback logs one line per name.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace frond {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Loads an atlas file; its frames replace frames of the same name. False (one
    // log line naming the file and the problem) when the file is missing or broken;
    // a broken file adds no frame at all. Loading the same file again does nothing.
    bool addSpriteFramesWithFile(const std::string& atlasFile);
    bool isSpriteFramesWithFileLoaded(const std::string& atlasFile) const;
    // Forgets the frames an atlas file added.
    void removeSpriteFramesFromFile(const std::string& atlasFile);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame named `name`: from an atlas, else a picture file (see above); null
    // when there is none.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    // Only what is already in the cache (no file look-up, no log line).
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Forgets every frame, every loaded atlas file, the remembered misses and the
    // picture index (it is rebuilt on the next miss).
    void removeSpriteFrames();

    // The folder searched by file name for frames no atlas defines ("ui/" by default).
    void setPictureFolder(const std::string& folder);
    const std::string& getPictureFolder() const { return pictureFolder_; }
    // The folder whose atlases are indexed ("ui/atlas/" by default).
    void setAtlasFolder(const std::string& folder);
    const std::string& getAtlasFolder() const { return atlasFolder_; }

private:
    struct AtlasFrame {
        std::string picture;  // the packed picture, as the file reader names it
        float scale = 1;      // its pixels per design unit
        Rect rect;
        Vec2 offset;
        Size sourceSize;
    };
    using AtlasFrames = std::unordered_map<std::string, AtlasFrame>;
    // Reads an atlas file; false with `error` set when it is broken.
    static bool parseAtlas(const std::string& atlasFile, AtlasFrames& out, std::string& error);

    SpriteFrameCache() = default;
    SpriteFrame* loadPictureFrame(const std::string& name);
    SpriteFrame* loadAtlasFrame(const AtlasFrame& frame, const std::string& name);
    // The picture file a name resolves to ("" when none), relative to its search path.
    std::string picturePathFor(const std::string& name);
    void indexPictureFolder();
    void indexAtlasFolder(int set);  // 0: the 1x set, 1: the 2x set; each read when first needed

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> framesOfFile_;  // atlas file → its frame names
    std::unordered_set<std::string> misses_;                                 // names already reported missing
    std::unordered_map<std::string, std::string> pictureIndex_;              // file name → path under the folder
    bool pictureIndexBuilt_ = false;
    std::string pictureFolder_ = "ui/";
    AtlasFrames atlasIndex_[2];  // frame name → its place in an atlas of the 1x [0] and 2x [1] set
    bool atlasIndexBuilt_[2] = {false, false};
    std::string atlasFolder_ = "ui/atlas/";
};

}  // namespace frond
