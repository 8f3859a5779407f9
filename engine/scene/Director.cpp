/*
 * Runs the scenes frame by frame and keeps the stack they are pushed on. Scene changes are noted
 * first and take effect at the start of the next frame, so the running scene is not swapped in the
 * middle of an update. mainLoop, step and advance all end in runFrame, which switches scenes,
 * advances the scheduler, draws if the redraw flag is up, runs the post-frame hooks and drains the
 * autorelease pool. While the animation is stopped, a frame only drains the pool. nextFrameDelta
 * and secondsUntilNextFrame work out how far time moves and how long the caller can wait.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturesDrawn.h"
#include "engine/render/View.h"
#include "engine/scene/RedrawFlag.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace frond {

namespace {
// The action manager runs before every other per-frame update.
constexpr int kActionManagerPriority = -1000000;
const char kActionManagerKey = 0;  // its scheduler target address
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes freed late in the process still reach the managers.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    // Actions advance as one more scheduler target. The second function tells the scheduler when
    // the manager next has something to do, which matters for waiting and for the Fast clock.
    scheduler_->scheduleUpdate(
        &kActionManagerKey, kActionManagerPriority, false, [this](float dt) { actionManager_->update(dt); },
        [this] { return actionManager_->timeToNextEvent(); });
}

Director::~Director() = default;

// Brings the one instance back to a starting state without destroying it. The renderer, the view,
// the draw setting, the frame counts and the hook ids are kept.
void Director::resetInstance() {
    Director* d = getInstance();
    d->nextScene_.reset();
    d->popPending_ = false;
    if (d->runningScene_) {
        // This reference keeps the scene alive through onExit and cleanup once runningScene_ has
        // let go of it.
        RefPtr<Scene> old = d->runningScene_;
        d->runningScene_.reset();
        old->onExit();
        old->cleanup();
    }
    for (auto& scene : d->sceneStack_) {
        if (scene && scene->isRunning()) scene->onExit();
        if (scene) scene->cleanup();
    }
    d->sceneStack_.clear();
    AutoreleasePool::current().drain();
    d->actionManager_->removeAllActions();
    d->scheduler_->unscheduleAll();
    d->eventDispatcher_->removeAllEventListeners();
    d->eventDispatcher_->setEnabled(true);
    // unscheduleAll also removed the entry made in the constructor; without this one no action
    // would advance any more.
    d->scheduler_->scheduleUpdate(
        &kActionManagerKey, kActionManagerPriority, false, [d](float dt) { d->actionManager_->update(dt); },
        [d] { return d->actionManager_->timeToNextEvent(); });
    d->animationRunning_ = true;
    d->animationInterval_ = 1.0f / 60;
    d->clockMode_ = ClockMode::Stepped;
    d->postFrameHooks_.clear();
    d->scheduler_->resetTotalTime();
    d->lastFrameChanged_ = true;
    RedrawFlag::raise();
}

// ---- Scenes -------------------------------------------------------------------

void Director::setNextScene(Scene* scene, bool keepOld) {
    // Only one change can be pending: of several calls before the next frame, the last one decides
    // the scene and whether the old one is kept.
    nextScene_ = scene;
    keepOldScene_ = keepOld;
    popPending_ = false;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    sceneStack_.push_back(scene);
    setNextScene(scene, false);
}

// Only the top of the stack changes, so scenes suspended below it can still be popped back to.
void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    sceneStack_.back() = scene;
    setNextScene(scene, false);
}

// Keeping the old scene means it gets onExit but no cleanup, and can be entered again after a pop.
void Director::pushScene(Scene* scene) {
    if (!scene) return;
    sceneStack_.push_back(scene);
    setNextScene(scene, true);
}

void Director::popScene() {
    if (sceneStack_.size() <= 1) {
        log::error("Director::popScene: no scene below the running one");
        return;
    }
    // The popped scene, if it is the running one, stays alive through runningScene_ until
    // applyPendingScene ends it.
    sceneStack_.pop_back();
    setNextScene(sceneStack_.back(), false);
    popPending_ = true;
}

void Director::popToRootScene() {
    if (sceneStack_.size() <= 1) return;
    // The scenes between the root and the top are suspended: end them now.
    while (sceneStack_.size() > 2) {
        RefPtr<Scene> scene = sceneStack_.back();
        sceneStack_.pop_back();
        if (scene != runningScene_) scene->cleanup();
    }
    popScene();
}

void Director::applyPendingScene() {
    if (!nextScene_) return;
    RefPtr<Scene> next = nextScene_;
    // Cleared before any scene callback runs, so a change requested from onExit or onEnter stays
    // pending for the next frame.
    nextScene_.reset();
    RedrawFlag::raise();
    releaseTexturesBeforeDraw_ = true;
    RefPtr<Scene> old = runningScene_;
    // Copied because such a request would overwrite keepOldScene_ before it is used below.
    const bool keepOld = keepOldScene_;
    runningScene_ = next;
    if (old && old != next) {
        old->onExit();
        // A pushed-over scene stays suspended; a replaced or popped one ends.
        if (!keepOld) old->cleanup();
    }
    // A scene set again while it is running is neither left nor entered a second time.
    if (!next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    popPending_ = false;
}

// ---- Frame loop ---------------------------------------------------------------

void Director::setAnimationInterval(float seconds) { animationInterval_ = seconds > 0 ? seconds : 1.0f / 60; }

void Director::stopAnimation() { animationRunning_ = false; }

void Director::startAnimation() {
    animationRunning_ = true;
    RedrawFlag::raise();  // the platform may have dropped what the window showed
}

// Under the Fast clock time jumps straight to the next frame with work in it; the other modes
// advance by the fixed interval.
float Director::nextFrameDelta() const {
    if (clockMode_ != ClockMode::Fast) return animationInterval_;
    if (nextScene_) return 0;  // let the new scene schedule its timers first
    double next = scheduler_->timeToNextFrame(animationInterval_);
    // With nothing scheduled the time is infinite, which would ruin the clock, so one plain
    // interval is used.
    if (!std::isfinite(next)) next = animationInterval_;
    return static_cast<float>(next);
}

// Returns the normal interval while something may need a frame, and otherwise the time to the next
// scheduled event. Because of lastFrameChanged_, one more frame follows at normal pace after each
// change.
double Director::secondsUntilNextFrame() const {
    if (!animationRunning_) return Scheduler::kNoEvent;
    // Hooks (scripts, tools) look at every frame; a continuous update needs each one.
    if (nextScene_ || lastFrameChanged_ || RedrawFlag::isRaised() || !postFrameHooks_.empty() ||
        scheduler_->hasContinuousUpdates()) {
        return animationInterval_;
    }
    return scheduler_->timeToNextEvent();
}

void Director::mainLoop(float dt) {
    if (!animationRunning_) {
        // Stopped (background): no timers, no actions, no drawing.
        AutoreleasePool::current().drain();
        return;
    }
    // Only RealTime uses the caller's dt. step() differs here: it takes its dt as given in every
    // clock mode.
    if (clockMode_ != ClockMode::RealTime) dt = nextFrameDelta();
    runFrame(dt);
}

void Director::step(float dt) {
    if (!animationRunning_) {
        AutoreleasePool::current().drain();
        return;
    }
    runFrame(dt);
}

// Splits a span into frames of at most maxStep: 1.0 with 0.375 runs 0.375, 0.375 and 0.25. maxStep
// must be above zero, or the remainder would never shrink. The epsilon keeps a rounding remainder
// from costing an extra frame.
void Director::advance(float seconds, float maxStep) {
    double remaining = seconds;
    while (remaining > Scheduler::kTimeEpsilon) {
        const float dt = static_cast<float>(std::min<double>(remaining, maxStep));
        step(dt);
        remaining -= dt;
    }
}

void Director::runFrame(float dt) {
    // Before the scheduler, so timers the new scene sets up in onEnter already take part in this
    // update.
    applyPendingScene();
    scheduler_->update(dt);
    // Read after the update, so what timers and actions change is drawn in this same frame, along
    // with changes made since the last one.
    lastFrameChanged_ = RedrawFlag::isRaised();
    if (lastFrameChanged_ && drawEveryFrame_ && renderer_) {
        // The old scene's pictures are off screen now: give their GPU copies back
        // before the new scene uploads its own, keeping those it draws too.
        if (releaseTexturesBeforeDraw_ && runningScene_) renderer_->releaseTexturesExcept(texturesDrawnBy(*runningScene_));
        // Cleared only in a frame that draws: after a scene change with drawing switched off, the
        // release waits for the first drawn frame.
        releaseTexturesBeforeDraw_ = false;
        drawScene();
        ++drawnFrames_;
    }
    // Lowered after drawing but before the hooks, so a raise made while drawing is dropped and one
    // made by a hook counts for the next frame.
    RedrawFlag::lower();
    ++totalFrames_;
    // A hook may remove itself or others: run a copy.
    const auto hooks = postFrameHooks_;
    for (const auto& entry : hooks) {
        const int id = entry.first;
        // Looks in the live list, so a hook removed by an earlier one no longer runs. One added
        // meanwhile is not in the copy and starts next frame.
        const bool stillAdded = std::any_of(postFrameHooks_.begin(), postFrameHooks_.end(),
                                            [id](const auto& h) { return h.first == id; });
        if (stillAdded) entry.second();
    }
    // Last, so autoreleased objects of this frame are still there for the hooks.
    AutoreleasePool::current().drain();
}

int Director::addPostFrameHook(std::function<void()> hook) {
    // Ids count up and are not reused, so removing an old id cannot hit a newer hook.
    const int id = nextHookId_++;
    postFrameHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Director::removePostFrameHook(int id) {
    postFrameHooks_.erase(std::remove_if(postFrameHooks_.begin(), postFrameHooks_.end(),
                                         [id](const auto& h) { return h.first == id; }),
                          postFrameHooks_.end());
}

double Director::getTotalTime() const { return scheduler_->getTotalTime(); }

// ---- Drawing ------------------------------------------------------------------

void Director::setRenderer(Renderer* renderer) {
    // With a null renderer the scheduler and hooks go on running and only the drawing stops.
    renderer_ = renderer;
    RedrawFlag::raise();
}

void Director::setDrawEveryFrame(bool draw) {
    drawEveryFrame_ = draw;
    RedrawFlag::raise();
}

void Director::drawScene() {
    if (!renderer_) return;
    renderer_->beginFrame();
    // Without a scene the frame is still begun and ended, just with nothing drawn in it.
    if (runningScene_) runningScene_->visit(*renderer_, AffineTransform::identity());
    renderer_->endFrame();
}

// ---- View ---------------------------------------------------------------------

void Director::setView(View* view) { view_ = view; }

// Until a view is set, layout can already rely on 720 x 1280; getVisibleSize falls back to the
// same size, and the origin to a default Vec2.
Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(720, 1280); }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

}  // namespace frond
