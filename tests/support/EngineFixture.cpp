/*
 * Gives each engine test a new Director with a running scene, and turns test calls into clock
 * steps and touch events on that Director. Log lines are recorded through a sink installed for the
 * fixture's whole lifetime, so output from SetUp and TearDown is captured too. Touches go straight
 * to the event dispatcher, without advancing the clock.
 */
#include "support/EngineFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace frond;

namespace testing_support {

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at its address until the destructor puts the
    // previous sink back.
    previous_ = log::setSink([this](log::Level level, const std::string& line) {
        lines_.push_back(line);
        levels_.push_back(level);
    });
    log::setEchoToStderr(false);
}

LogCapture::~LogCapture() {
    log::setSink(std::move(previous_));
    log::setEchoToStderr(true);
}

std::vector<std::string> LogCapture::errors() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Both vectors grow together in the sink, so one index addresses a line and its level.
        if (levels_[i] == log::Level::Error) out.push_back(lines_[i]);
    }
    return out;
}

int LogCapture::count(const std::string& text) const {
    int n = 0;
    // Adds one per matching line, however often the text occurs in it; an empty text matches every
    // line.
    for (const std::string& line : lines_) n += line.find(text) != std::string::npos;
    return n;
}

void EngineTest::SetUp() {
    Director::resetInstance();
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
    Director::getInstance()->applyPendingScene();
}

void EngineTest::TearDown() {
    Director::resetInstance();
    NotificationCenter::getInstance()->reset();
    // Drained last, so that objects autoreleased during the resets above go too.
    AutoreleasePool::current().drain();
}

void EngineTest::step(float dt) { Director::getInstance()->step(dt); }

void EngineTest::advance(float seconds) { Director::getInstance()->advance(seconds); }

Vec2 EngineTest::worldCentreOf(const Node* node) {
    const Size size = node->getContentSize();
    // A 100 by 40 node converts its local point (50, 20).
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

void EngineTest::touchDown(const Vec2& world, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchBegan(id, world);
}
void EngineTest::touchMove(const Vec2& world, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchMoved(id, world);
}
void EngineTest::touchUp(const Vec2& world, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchEnded(id, world);
}

void EngineTest::tapAt(const Vec2& world, int id) {
    touchDown(world, id);
    touchUp(world, id);
}

void EngineTest::tap(const Node* node, int id) { tapAt(worldCentreOf(node), id); }

}  // namespace testing_support
