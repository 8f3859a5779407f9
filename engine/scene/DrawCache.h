#pragma once
// DrawCache: a node's subtree kept as one picture between frames.
//
// A board of a few hundred pictures that holds still while its pawns move is
// drawn once into a picture of its size on screen, at one texel a pixel, and
// then put on screen with one copy a frame, its pawns (children drawn outside
// the cache) drawn live above it. The picture stands while nothing in the
// subtree changed: every node's change stamp is no later than the picture's, and
// the node's world transform, displayed opacity and colour are those it was made
// with (the renderer itself drops a picture made for another view size or
// density). Checking costs a walk over the subtree's stamps a frame, nothing in
// the setters beyond the stamp. A picture is made only after one frame in which
// nothing changed, so a subtree that animates is drawn live and costs no extra
// pass. On a renderer that keeps no pictures (the software renderer of headless
// screenshots, the texture recorder) the subtree is drawn live as without a cache.

#include <cstdint>

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"

namespace frond {

class Node;
class Renderer;

class DrawCache {
public:
    DrawCache() = default;
    DrawCache(const DrawCache&) = delete;
    DrawCache& operator=(const DrawCache&) = delete;
    ~DrawCache();

    // Node::visit of the cached `node`: true when it drew the subtree (picture and
    // live children), false when the caller must draw it live.
    bool drawCached(Node& node, Renderer& renderer, const AffineTransform& nodeToWorld);
    // Gives the picture back to the renderer (the node left the screen).
    void releasePicture();

    // Pictures made so far, and whether the last frame drew the picture (tests, tools).
    int getPicturesMade() const { return picturesMade_; }
    bool lastFrameUsedPicture() const { return lastFrameUsedPicture_; }

private:
    struct Key {
        AffineTransform nodeToWorld;
        std::uint8_t opacity = 255;
        Color3B color;
        bool operator==(const Key& o) const {
            const AffineTransform& t = nodeToWorld;
            const AffineTransform& u = o.nodeToWorld;
            return t.a == u.a && t.b == u.b && t.c == u.c && t.d == u.d && t.tx == u.tx && t.ty == u.ty &&
                   opacity == o.opacity && color == o.color;
        }
    };

    Renderer* pictureOwner_ = nullptr;  // the renderer that keeps the picture (checked alive before use)
    std::uint64_t picture_ = 0;     // its kept picture; 0 for none
    std::uint64_t madeAtStamp_ = 0; // the change counter when the picture was drawn
    Key madeFor_;
    // What the previous frame saw, to tell a still subtree from an animating one.
    bool seen_ = false;
    std::uint64_t seenStamp_ = 0;
    Key seenKey_;
    int picturesMade_ = 0;
    bool lastFrameUsedPicture_ = false;
};

}  // namespace frond
