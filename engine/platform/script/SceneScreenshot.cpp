/*
 * Draws the running scene once more with a temporary off-screen renderer put in place of the
 * Director's own, and saves that picture under the given path.
 */
#include "engine/platform/script/SceneScreenshot.h"

#include <filesystem>
#include <memory>

#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace frond {

bool saveSceneScreenshot(const std::string& path, std::string& error) {
    Director* director = Director::getInstance();
    View* view = director->getView();
    if (!view) {
        error = "no view to draw (the program has not opened one)";
        return false;
    }
    // A bare name such as shot.png has an empty parent, so there is no folder to create.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            error = "cannot create the folder " + parent.string() + ": " + ec.message();
            return false;
        }
    }
    std::unique_ptr<SdlRenderer> offscreen(SdlRenderer::createOffscreen(view));
    if (!offscreen) {
        error = "cannot create an off-screen surface";
        return false;
    }
    // The off-screen renderer dies when this function returns, so the Director must get its
    // previous one back before that, also when saving fails.
    Renderer* previous = director->getRenderer();
    director->setRenderer(offscreen.get());
    director->drawScene();
    director->setRenderer(previous);
    if (!offscreen->saveScreenshot(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace frond
