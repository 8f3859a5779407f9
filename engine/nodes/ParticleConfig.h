#pragma once
// ParticleConfig: the settings of a particle effect, and the reader of particle
// files (JSON, see docs/particles.md). Pure data: no nodes, no textures.

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace frond {

struct ParticleConfig {
    enum class PositionType { Free, Grouped };

    int totalParticles = 100;      // most particles alive at once
    float duration = -1;           // seconds of emission; −1 forever
    float emissionRate = 0;        // particles per second; 0: totalParticles / life
    float life = 1, lifeVariance = 0;  // seconds
    float speed = 100, speedVariance = 0;  // design units per second
    float angle = 90, angleVariance = 0;   // degrees, counter-clockwise from +x (90 = up)
    Vec2 gravity;                          // units per second²
    Vec2 sourcePositionVariance;           // emission box half-size around the node's anchor
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;  // −1: the same as the start size
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;  // degrees
    std::string texture;            // sprite-frame or picture name; empty: a soft round dot
    bool additive = false;          // additive blending (glows)
    PositionType positionType = PositionType::Free;
    bool autoRemoveOnFinish = false;
    unsigned seed = 1;              // the effect's own random sequence
};

// Reads a particle file's text; nullopt (with one log line naming `fileName` and
// what is wrong) when it is not a valid particle file.
std::optional<ParticleConfig> parseParticleConfig(const std::string& text, const std::string& fileName);

}  // namespace frond
