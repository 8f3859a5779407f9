#pragma once
// Director: the running scene, the frame loop and the one clock of the engine.
//
// One frame (mainLoop): apply a scene change asked for during the last frame
// (old scene: onExit and cleanup; new scene: onEnter), advance the clock,
// run the scheduler (which runs the action manager), draw if a renderer is
// attached, drawing is wanted and something changed (RedrawFlag), then drain
// the autorelease pool. A frame never blocks: the platform loop asks
// secondsUntilNextFrame() and waits for input or that time itself (the desktop
// loop), or is called back by the browser at its own pace (the web loop).
//
// The clock: in a window it follows real time; headless and in tests it is
// stepped (step(dt)); in fast mode each frame jumps straight to the next timer
// or action moment, so idle stretches cost nothing. While the frame loop is
// stopped (the app is in the background) no timers, actions or drawing run.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace frond {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class View;

class Director {
public:
    enum class ClockMode {
        RealTime,  // the platform passes measured time
        Stepped,   // every frame advances by the frame interval
        Fast,      // every frame jumps to the next timer or action moment
    };

    static Director* getInstance();
    // Ends the running scene and resets the managers (tests start from a clean engine).
    static void resetInstance();

    // ---- Scenes ---------------------------------------------------------------
    Scene* getRunningScene() const { return runningScene_.get(); }
    // With no running scene, the scene starts at the next frame like any change.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    std::size_t getSceneStackSize() const { return sceneStack_.size(); }
    // Applies a pending scene change now (normally done at the start of a frame).
    void applyPendingScene();

    // ---- Frame loop -----------------------------------------------------------
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return animationInterval_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() const { return animationRunning_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }

    void setClockMode(ClockMode mode) { clockMode_ = mode; }
    ClockMode getClockMode() const { return clockMode_; }
    // Runs one frame that advances the clock by `dt` seconds (RealTime callers pass
    // the measured time; the other modes ignore `dt`, see nextFrameDelta()).
    void mainLoop(float dt);
    // The dt the next frame will use in Stepped and Fast mode.
    float nextFrameDelta() const;
    // Seconds of real time the platform loop may wait (for input) before the next
    // frame is needed: the frame interval while something animates or a scene
    // change is pending, else the next timer or action moment (infinity when
    // there is none: only input or the app can wake the game). Infinity too while
    // the frame loop is stopped.
    double secondsUntilNextFrame() const;
    // Whether the last frame changed what the screen shows (and drew it, when drawing).
    bool didLastFrameChange() const { return lastFrameChanged_; }
    // Runs one frame of exactly `dt` seconds, whatever the clock mode (tests).
    void step(float dt);
    // Steps frames of at most `maxStep` until `seconds` of game time have passed.
    void advance(float seconds, float maxStep = 1.0f / 60);
    // Total game time so far, in seconds.
    double getTotalTime() const;
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    // Frames that drew and presented the scene (a frame that changed nothing does not).
    std::uint64_t getDrawnFrames() const { return drawnFrames_; }

    // ---- Drawing --------------------------------------------------------------
    // The renderer used by drawScene(); null draws nothing.
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return renderer_; }
    // Whether mainLoop draws (the frames that change something): on in a window,
    // off headless unless a screenshot is wanted.
    void setDrawEveryFrame(bool draw);
    bool isDrawEveryFrame() const { return drawEveryFrame_; }
    // Draws the running scene with the renderer now, changed or not (screenshots,
    // a window that was uncovered).
    void drawScene();

    // ---- View -----------------------------------------------------------------
    View* getOpenGLView() const { return view_; }
    View* getView() const { return view_; }
    void setView(View* view);
    // The window size in design units.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // ---- Managers -------------------------------------------------------------
    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // Called after every frame, in the order added (tools: scripts, screenshots).
    // Returns an id for removePostFrameHook.
    int addPostFrameHook(std::function<void()> hook);
    void removePostFrameHook(int id);

    ~Director();

private:
    Director();
    void setNextScene(Scene* scene, bool keepOld);
    void runFrame(float dt);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    bool keepOldScene_ = false;  // the pending change pushes instead of replacing
    bool popPending_ = false;
    std::vector<RefPtr<Scene>> sceneStack_;
    View* view_ = nullptr;  // owned by the platform layer
    Renderer* renderer_ = nullptr;
    float animationInterval_ = 1.0f / 60;
    bool animationRunning_ = true;
    bool displayStats_ = false;
    bool drawEveryFrame_ = false;
    ClockMode clockMode_ = ClockMode::Stepped;
    std::uint64_t totalFrames_ = 0;
    std::uint64_t drawnFrames_ = 0;
    bool lastFrameChanged_ = true;
    bool releaseTexturesBeforeDraw_ = false;  // a scene change waits for its first drawn frame
    std::vector<std::pair<int, std::function<void()>>> postFrameHooks_;
    int nextHookId_ = 1;
};

}  // namespace frond
