/*
 * Emits, moves and draws the particles of one effect, kept in a plain array and not as nodes. Both
 * init paths end in resetSystem, which empties the array and starts emission if the config was
 * valid. Once the node has entered, the scheduler calls update, which cuts the frame into short
 * steps for simulate; that one emits new particles and then ages and moves the living. draw turns
 * the array into a single triangle list. Free particles are stored in world coordinates, grouped
 * ones in the node's own, and emitOne and draw must agree on this.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {

// Factor from degrees to radians, as the config's angles and spins are in degrees.
constexpr float kDegrees = std::numbers::pi_v<float> / 180;
// Longer frames are simulated in steps of this length ...
constexpr float kMaxStep = 1.0f / 30;
// ... up to this much of the frame; earlier time is skipped (a fast clock's jump).
constexpr float kMaxSimulated = 2.0f;

// A white dot fading out towards its rim, for systems without a texture.
SpriteFrame* softDot() {
    static const char* kKey = "frond:particle-dot";
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->getTextureForKey(kKey);
    if (!texture) {
        constexpr int kSize = 32;
        std::vector<std::uint32_t> pixels(kSize * kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                // 1 at the centre, 0 from the rim outwards, so the corners are clear. Squaring
                // softens the edge: pixel (15, 15) lies about 0.044 from the centre, giving a
                // falloff of 0.956 and an alpha of 233.
                const float falloff = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                const auto alpha = static_cast<std::uint32_t>(std::lround(255 * falloff * falloff));
                // RGBA32 byte order: R, G, B, A in memory.
                const std::uint8_t bytes[4] = {255, 255, 255, static_cast<std::uint8_t>(alpha)};
                std::memcpy(&pixels[y * kSize + x], bytes, 4);
            }
        }
        texture = Texture2D::createWithRGBA(kSize, kSize, pixels.data(), kKey);
        cache->addTexture(kKey, texture);
    }
    static RefPtr<SpriteFrame> frame;
    // The frame is shared by the systems without a texture. It is rebuilt when the cache no longer
    // holds the texture it was made for, so it does not go on showing one the cache has dropped.
    if (!frame || frame->getTexture() != texture) frame = SpriteFrame::createWithTexture(texture);
    return frame.get();
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// A bad file still gives a system, an empty one; null comes back only if the allocation or init
// fails.
ParticleSystem* ParticleSystem::create(const std::string& particleFile) {
    auto* system = new (std::nothrow) ParticleSystem();
    if (system && system->init()) {
        system->initWithFile(particleFile);
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    auto* system = new (std::nothrow) ParticleSystem();
    if (system && system->init()) {
        system->initWithConfig(config);
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    ParticleConfig config;
    config.totalParticles = std::clamp(count, 1, 10000);
    return createWithConfig(config);
}

// The anchor is also the point that particles are emitted from, see emitOne.
bool ParticleSystem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool ParticleSystem::initWithFile(const std::string& particleFile) {
    file_ = particleFile;
    std::optional<ParticleConfig> config;
    if (FileUtils::getInstance()->fullPathForFilename(particleFile).empty()) {
        log::error("particles: %s: file not found", particleFile.c_str());
    } else {
        config = parseParticleConfig(FileUtils::getInstance()->getStringFromFile(particleFile), particleFile);
    }
    // With valid_ false, update does nothing and resetSystem cannot switch emission on, until a
    // later init succeeds.
    if (!config) {
        valid_ = false;
        active_ = false;
        particles_.clear();
        return true;  // an empty system: the caller's node tree stays whole
    }
    return initWithConfig(*config);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
    config_ = config;
    // Clamped again because a config built in code has not been through the file parser.
    config_.totalParticles = std::clamp(config_.totalParticles, 1, 10000);
    valid_ = true;
    // Seeded here and not in resetSystem: a restart goes on with the random sequence and does not
    // replay the same particles.
    random_.seed(config_.seed);
    texture_ = config_.texture.empty() ? nullptr : SpriteFrameCache::getInstance()->getSpriteFrameByName(config_.texture);
    particles_.clear();
    // simulate keeps the count at or below totalParticles, so the array need not grow while
    // running.
    particles_.reserve(static_cast<std::size_t>(config_.totalParticles));
    resetSystem();
    return true;
}

void ParticleSystem::resetSystem() {
    markChanged();  // the particles shown are gone
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    active_ = valid_;
}

// Ends emission only; living particles play out their time. Clearing the counter keeps a leftover
// fraction from counting towards a later start.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

// Drops the living particles and restarts the clock, but leaves active_ alone: a system that has
// finished stays finished until resetSystem.
void ParticleSystem::setTotalParticles(int count) {
    config_.totalParticles = std::clamp(count, 1, 10000);
    markChanged();
    particles_.clear();
    particles_.reserve(static_cast<std::size_t>(config_.totalParticles));
    elapsed_ = 0;
    emitCounter_ = 0;
}

// Without a rate of its own, the system emits just enough to stay full: 100 particles living 2
// seconds each need 50 per second.
float ParticleSystem::getEmissionRate() const {
    return config_.emissionRate > 0 ? config_.emissionRate : static_cast<float>(config_.totalParticles) / config_.life;
}

// Null brings back the soft dot, which draw uses when no texture is set.
void ParticleSystem::setTexture(SpriteFrame* frame) {
    texture_ = frame;
    markChanged();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Scheduled on every entry: a removal with cleanup drops the update, and a
    // system that is put back (restarted in place) must run again.
    Director::getInstance()->getScheduler()->scheduleUpdate(
        this, 0, false, [this](float dt) { update(dt); }, [this] { return timeToNextEvent(); });
}

// Answers in two stages. While emitting, it gives the time left until emission ends: duration 3
// with 1 second elapsed gives 2. After that it gives the longest remaining life: particles with
// 0.4 and 0.9 seconds left give 0.9, since the system goes only when the last one is dead.
double ParticleSystem::timeToNextEvent() const {
    // Particles are continuous but carry no events, except the end of a system
    // that removes itself.
    if (!config_.autoRemoveOnFinish || !valid_) return Scheduler::kNoEvent;
    if (active_ && config_.duration >= 0) return std::max(0.0, config_.duration - elapsed_);
    if (active_) return Scheduler::kNoEvent;
    float longest = 0;
    for (const Particle& p : particles_) longest = std::max(longest, p.timeToLive);
    return longest;
}

float ParticleSystem::randomMinus1To1() {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_);
}

// The values are drawn in a fixed order from the system's own generator, so the same seed gives
// the same particles. Adding, removing or reordering a draw changes the look of existing effects
// from that point on.
void ParticleSystem::emitOne() {
    Particle p;
    const float r = randomMinus1To1(), r2 = randomMinus1To1();
    Vec2 origin = getAnchorPointInPoints();
    // A free particle gets its world position once, at birth, and so stays behind when the node
    // moves. The position variance is added after the conversion, so for free particles the
    // emission box does not turn or scale with the node.
    if (config_.positionType == ParticleConfig::PositionType::Free) origin = convertToWorldSpace(origin);
    p.position = origin + Vec2(config_.sourcePositionVariance.x * r, config_.sourcePositionVariance.y * r2);
    // The floor keeps the divisions by life below finite when the variance is larger than the life
    // itself.
    const float life = std::max(0.001f, config_.life + config_.lifeVariance * randomMinus1To1());
    p.timeToLive = life;
    const float angle = (config_.angle + config_.angleVariance * randomMinus1To1()) * kDegrees;
    const float speed = config_.speed + config_.speedVariance * randomMinus1To1();
    // Angle 90 gives a velocity of about (0, speed), straight up.
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;

    auto vary = [&](const Color4F& base, const Color4F& variance) {
        return Color4F{clamp01(base.r + variance.r * randomMinus1To1()), clamp01(base.g + variance.g * randomMinus1To1()),
                       clamp01(base.b + variance.b * randomMinus1To1()), clamp01(base.a + variance.a * randomMinus1To1())};
    };
    const Color4F start = vary(config_.startColor, config_.startColorVariance);
    const Color4F end = vary(config_.endColor, config_.endColorVariance);
    p.color = start;
    // Changes are stored per second, so simulate only multiplies by the step: alpha going from 1
    // to 0 over 2 seconds gives -0.5.
    p.colorDelta = Color4F{(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life};
    const float startSize = std::max(0.0f, config_.startSize + config_.startSizeVariance * randomMinus1To1());
    // With a negative end size the particle keeps its start size, the end variance is ignored and
    // no random number is used up.
    const float endSize = config_.endSize < 0 ? startSize
                                              : std::max(0.0f, config_.endSize + config_.endSizeVariance * randomMinus1To1());
    p.size = startSize;
    p.sizeDelta = (endSize - startSize) / life;
    const float startSpin = config_.startSpin + config_.startSpinVariance * randomMinus1To1();
    const float endSpin = config_.endSpin + config_.endSpinVariance * randomMinus1To1();
    p.spin = startSpin;
    p.spinDelta = (endSpin - startSpin) / life;
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    if (active_) {
        // The fraction is carried over between steps. At 50 per second, a step of 1/30 adds 1.67:
        // one particle now, 0.67 kept; the next step reaches 2.33 and emits two.
        emitCounter_ += dt * getEmissionRate();
        while (emitCounter_ >= 1 && static_cast<int>(particles_.size()) < config_.totalParticles) {
            emitOne();
            emitCounter_ -= 1;
        }
        // A full system does not save up a burst for when room frees.
        if (static_cast<int>(particles_.size()) >= config_.totalParticles) emitCounter_ = std::min(emitCounter_, 1.0);
        elapsed_ += dt;
        // The tolerance lets emission end on the expected step even if the summed steps fall short
        // by a rounding error. The check follows the emission, so a duration of 0 still emits for
        // one step.
        if (config_.duration >= 0 && elapsed_ >= config_.duration - Scheduler::kTimeEpsilon) stopSystem();
    }
    // Particles emitted just above take part too, so a new one is already moved by one step before
    // it is drawn.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Fills the gap with the last particle instead of shifting the rest. The index is not
            // advanced, because the particle moved in has not had its step yet. The array is
            // therefore not in order of birth.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity acts within the same step: -300 over 1/30
        // second gives -10 units per second and a move of about -0.33.
        p.velocity += config_.gravity * dt;
        p.position += p.velocity * dt;
        // Clamped because a step may overshoot the end colour by rounding, and draw converts these
        // values to bytes.
        p.color = Color4F{clamp01(p.color.r + p.colorDelta.r * dt), clamp01(p.color.g + p.colorDelta.g * dt),
                          clamp01(p.color.b + p.colorDelta.b * dt), clamp01(p.color.a + p.colorDelta.a * dt)};
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.spin += p.spinDelta * dt;
        ++i;
    }
}

void ParticleSystem::update(float dt) {
    if (!valid_ || dt <= 0) return;
    // Particles live outside the node tree: moving or emitting ones need drawing.
    if (active_ || !particles_.empty()) markChanged();
    if (dt > kMaxSimulated) {
        // Skip ahead: nothing alive now would survive the skipped time anyway.
        const float skipped = dt - kMaxSimulated;
        particles_.clear();
        emitCounter_ = 0;
        if (active_) {
            elapsed_ += skipped;
            if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
        }
        dt = kMaxSimulated;
    }
    // Short steps keep paths and emission much alike at different frame rates: a frame of 0.05
    // seconds runs as one step of 1/30 and a rest of about 1/60.
    while (dt > 0) {
        const float step = std::min(dt, kMaxStep);
        simulate(step);
        dt -= step;
    }
    // Waits for both the end of emission and the last particle. A system whose file failed to load
    // returned at the top, so it stays in the tree.
    if (config_.autoRemoveOnFinish && !active_ && particles_.empty() && getParent()) {
        // Kept alive to the end of the frame: the scheduler is still calling us.
        retain();
        removeFromParent();
        autorelease();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (particles_.empty()) return;
    SpriteFrame* frame = texture_ ? texture_.get() : softDot();
    if (!frame || !frame->getTexture()) return;
    Texture2D* texture = frame->getTexture();
    const Rect source = frame->getRectInPixels();
    const float tw = static_cast<float>(texture->getPixelsWide()), th = static_cast<float>(texture->getPixelsHigh());
    // Texture coordinates run from 0 to 1 over the whole texture, so the frame's pixel rectangle
    // is divided by the texture's size.
    const float u0 = source.getMinX() / tw, u1 = source.getMaxX() / tw;
    const float v0 = source.getMinY() / th, v1 = source.getMaxY() / th;

    const bool free = config_.positionType == ParticleConfig::PositionType::Free;
    // Free particles live in world units; their size still follows the node's scale.
    const float worldScale = std::sqrt(std::fabs(nodeToWorld.a * nodeToWorld.d - nodeToWorld.b * nodeToWorld.c));
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        if (p.size <= 0) continue;
        // The particle's colour is 0 to 1 and the tint 0 to 255, so their product is already in
        // byte range. Alpha meets an opacity of 0 to 1 and needs the factor 255: 0.5 at full
        // opacity becomes 127, as the cast cuts off.
        const Color4B color(static_cast<std::uint8_t>(p.color.r * tint.r), static_cast<std::uint8_t>(p.color.g * tint.g),
                            static_cast<std::uint8_t>(p.color.b * tint.b),
                            static_cast<std::uint8_t>(p.color.a * opacity * 255));
        if (color.a == 0) continue;
        const float half = p.size / 2;
        const float c = std::cos(p.spin * kDegrees), s = std::sin(p.spin * kDegrees);
        // Corners turned clockwise by the spin: bottom-left, bottom-right, top-right, top-left.
        const Vec2 offsets[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        // In the order of the corners above; the bottom ones take v1, the larger v, as texture
        // rows count downwards while y points up.
        const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        // Taken from the vertex count and not from the particle's index, since skipped particles
        // add no vertices.
        const int base = static_cast<int>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            // At a spin of 90 the top-right corner (half, half) lands at (half, -half), the bottom
            // right.
            const Vec2 o(offsets[k].x * c + offsets[k].y * s, -offsets[k].x * s + offsets[k].y * c);
            const Vec2 world = free ? p.position + o * worldScale : nodeToWorld.apply(p.position + o);
            vertices.push_back(Vertex{world, uv[k], color});
        }
        // Two triangles share the diagonal from bottom-left to top-right: with base 8 the indices
        // are 8, 9, 10 and 8, 10, 11.
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    if (vertices.empty()) return;
    // The vertices are in world coordinates by now, so no transform goes along. One call covers
    // the whole system, as its particles share a texture and a blend mode.
    renderer.drawTriangles(texture, vertices, indices, false, config_.additive ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace frond
