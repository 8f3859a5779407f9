// libFuzzer target for the readers of effect and picture files (built outside
// the default build by tools/fuzz/run_effects_fuzz.sh). Each input is written
// as a particle file, an armature file and an atlas file at once, and each is
// used the way the game uses it: the particle system runs and draws for a few
// frames; every armature of the file is built and plays each movement under
// short and long frames, with call-backs that restart and stop it; the atlas
// is loaded and unloaded. All drawing goes to a small off-screen canvas.
//
// Whatever the input, nothing may crash, leak, or touch memory it does not own.

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

namespace {

std::string folder;
Scene* scene = nullptr;
std::unique_ptr<View> view;
std::unique_ptr<SdlRenderer> renderer;

void frame(float dt) {
    Director::getInstance()->step(dt);
    Director::getInstance()->drawScene();
}

void runParticles(const std::string& file) {
    ParticleSystem* system = ParticleSystem::create(file);
    if (!system) return;
    system->setPosition(32, 32);
    scene->addChild(system);
    frame(0.05f);
    frame(0.5f);
    system->setTotalParticles(system->getTotalParticles());
    frame(0.1f);
    system->stopSystem();
    frame(3.0f);
    system->resetSystem();
    frame(0.05f);
    system->removeFromParent();
}

void runArmatures(const std::string& file) {
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    if (!manager->addArmatureFileInfo(file)) return;
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    const auto armatures = parseArmatureFile(text, file);
    if (armatures) {
        for (const ArmatureData& data : *armatures) {
            Armature* armature = Armature::create(data.name);
            if (!armature) continue;
            int events = 0;
            armature->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string&, int, int) {
                if (++events % 7 == 0) armature->getAnimation()->stop();
            });
            armature->getAnimation()->setMovementEventCallFunc(
                [&](Armature* a, MovementEventType type, const std::string& id) {
                    if (type == MovementEventType::LoopComplete && ++events % 3 == 0) a->getAnimation()->play(id);
                });
            armature->setPosition(32, 32);
            scene->addChild(armature);
            for (int i = 0; i < armature->getAnimation()->getMovementCount() && i < 8; ++i) {
                armature->getAnimation()->playWithIndex(i);
                frame(0.02f);
                frame(0.3f);
                frame(2.5f);
            }
            armature->removeFromParent();
        }
    }
    manager->removeArmatureFileInfo(file);
}

void runAtlas(const std::string& file) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(file);
    cache->removeSpriteFramesFromFile(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log::setEchoToStderr(false);
    log::setMinimumLevel(log::Level::Error);
    char pattern[] = "/tmp/effects-fuzz-XXXXXX";
    const char* root = mkdtemp(pattern);
    if (!root) std::abort();
    folder = root;
    FileUtils::getInstance()->setAssetRoot(folder);
    // A picture for atlases and bones to refer to: atlas.png, 32 x 32.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, 0xff8040ffu);
    std::filesystem::create_directories(folder + "/ui");
    IMG_SavePNG(picture, (folder + "/ui/atlas.png").c_str());
    SDL_FreeSurface(picture);

    view = std::make_unique<View>("fuzz", Size(64, 64));
    renderer.reset(SdlRenderer::createOffscreen(view.get()));
    Director* director = Director::getInstance();
    director->setView(view.get());
    director->setRenderer(renderer.get());
    scene = Scene::create();
    scene->retain();
    director->runWithScene(scene);
    director->applyPendingScene();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string names[3] = {"ui/effect.json", "ui/effect.ExportJson", "ui/atlas.json"};
    for (const std::string& name : names) {
        std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    runParticles(names[0]);
    runArmatures(names[1]);
    runAtlas(names[2]);
    AutoreleasePool::current().drain();
    return 0;
}
