#include "App/FirstScene.h"

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

// FIXME: a plain branded scene until the logo splash and the menus exist.
void showFirstScene() {
    Director* director = Director::getInstance();
    const Size win = director->getWinSize();
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(250, 243, 226, 255), win.width, win.height));
    if (FileUtils::getInstance()->isFileExist("ui/logo/Logo_Brackenfold.png")) {
        Sprite* logo = Sprite::create("ui/logo/Logo_Brackenfold.png");
        logo->setPosition(win.width / 2, win.height / 2);
        scene->addChild(logo);
    } else {
        // A simple emblem: four seat-coloured tiles around a cream centre.
        const Color4B colours[4] = {{228, 72, 72, 255}, {67, 170, 96, 255}, {246, 196, 50, 255}, {66, 123, 214, 255}};
        for (int i = 0; i < 4; ++i) {
            LayerColor* tile = LayerColor::create(colours[i], 150, 150);
            tile->setPosition(win.width / 2 - 155 + (i % 2) * 160, win.height / 2 - 155 + (i / 2) * 160);
            scene->addChild(tile);
        }
    }
    director->runWithScene(scene);
}
