#include "engine/nodes/ParticleConfig.h"

namespace frond {

std::optional<ParticleConfig> parseParticleConfig(const std::string&, const std::string&) { return ParticleConfig(); }

}  // namespace frond
