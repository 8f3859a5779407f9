#pragma once
// ParticleSystem: a point emitter of textured quads (sparks, confetti, glows).
//
// Particles are born at the emission rate for the configured duration (−1:
// forever), up to the total count alive at once, and live `life` ± variance
// seconds, moving at `speed` in direction `angle` under gravity while colour,
// size and spin go from start to end values. Free particles stay where they
// were born when the emitter moves; grouped ones move with it.
//
// The system advances with the scheduler once it is in the running scene. It
// draws every particle in one drawTriangles call. Each system has its own
// random sequence (seeded from the file), so effects never disturb the shared
// random engine the match replays with. A broken file logs one line naming it;
// the system then has no particles and draws nothing.

#include <random>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/ParticleConfig.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace frond {

class ParticleSystem : public Node {
public:
    // A system from a particle file; an empty, inactive system (logged) when the file is broken.
    static ParticleSystem* create(const std::string& particleFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    // Default settings with `count` particles (the caller sets the rest).
    static ParticleSystem* createWithTotalParticles(int count);

    bool init() override;
    virtual bool initWithFile(const std::string& particleFile);
    virtual bool initWithConfig(const ParticleConfig& config);

    // Starts emitting again from the beginning; particles alive are removed.
    void resetSystem();
    // Stops emitting; particles alive finish their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    // False after a broken file.
    bool isValid() const { return valid_; }
    const std::string& getFile() const { return file_; }

    int getTotalParticles() const { return config_.totalParticles; }
    // Sets the most particles alive at once and re-initialises the particles: those
    // alive are removed and emission starts over (if the system is active).
    void setTotalParticles(int count);
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    const ParticleConfig& getConfig() const { return config_; }
    void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
    float getEmissionRate() const;
    void setGravity(const Vec2& gravity) { config_.gravity = gravity; }
    void setPositionType(ParticleConfig::PositionType type) { config_.positionType = type; }
    // Removes the system from its parent when emission has ended and the last particle died.
    void setAutoRemoveOnFinish(bool autoRemove) { config_.autoRemoveOnFinish = autoRemove; }
    // A new texture (null: the soft dot).
    void setTexture(SpriteFrame* frame);

    void update(float dt) override;
    void onEnter() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 position;   // world units (free) or node units (grouped)
        Vec2 velocity;
        Color4F color, colorDelta;
        float size, sizeDelta;
        float spin, spinDelta;
        float timeToLive;
    };

    void simulate(float dt);
    void emitOne();
    float randomMinus1To1();
    double timeToNextEvent() const;

    ParticleConfig config_;
    std::string file_;
    bool valid_ = true;
    bool active_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;
    std::vector<Particle> particles_;
    RefPtr<SpriteFrame> texture_;
    std::minstd_rand random_;
};

}  // namespace frond
