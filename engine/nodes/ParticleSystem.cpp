#include "engine/nodes/ParticleSystem.h"

namespace frond {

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
    config.totalParticles = count;
    return createWithConfig(config);
}
bool ParticleSystem::init() { return Node::init(); }
bool ParticleSystem::initWithFile(const std::string& particleFile) { file_ = particleFile; return true; }
bool ParticleSystem::initWithConfig(const ParticleConfig& config) { config_ = config; return true; }
void ParticleSystem::resetSystem() { active_ = true; }
void ParticleSystem::stopSystem() { active_ = false; }
void ParticleSystem::setTotalParticles(int count) { config_.totalParticles = count; }
float ParticleSystem::getEmissionRate() const { return config_.emissionRate; }
void ParticleSystem::setTexture(SpriteFrame* frame) { texture_ = frame; }
void ParticleSystem::update(float) {}
void ParticleSystem::onEnter() { Node::onEnter(); }
void ParticleSystem::draw(Renderer&, const AffineTransform&) {}
void ParticleSystem::simulate(float) {}
void ParticleSystem::emitOne() {}
float ParticleSystem::randomMinus1To1() { return 0; }
double ParticleSystem::timeToNextEvent() const { return 0; }

}  // namespace frond
