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

private:
    SpriteFrameCache() = default;
    SpriteFrame* loadPictureFrame(const std::string& name);
    void indexPictureFolder();

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> framesOfFile_;  // atlas file → its frame names
    std::unordered_set<std::string> misses_;                                 // names already reported missing
    std::unordered_map<std::string, std::string> pictureIndex_;              // file name → path under the folder
    bool pictureIndexBuilt_ = false;
    std::string pictureFolder_ = "ui/";
};

}  // namespace frond
