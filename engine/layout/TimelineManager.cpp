#include "engine/layout/TimelineManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/TimelineData.h"
#include "engine/layout/TimelineStepper.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/RedrawFlag.h"

namespace frond {

namespace {

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Adding 0.5 rounds, since the cast truncates: 10 to 20 at t = 0.25 gives 13. The clamp matters
// because back easing takes t outside 0..1: 0 to 255 at t = 1.1 would reach 281.
Color3B lerp(Color3B a, Color3B b, float t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::clamp(x + (y - x) * t + 0.5f, 0.0f, 255.0f));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// The index of the last key at or before `time` (0 before the first).
std::size_t keyAt(const std::vector<Keyframe>& keys, double time) {
    // Needs a non-empty list sorted by time. With keys at 0, 1 and 2, time 1.5 gives index 1 and
    // time 5 gives 2; the epsilon counts a key as reached despite rounding in the summed frame
    // times.
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time + Scheduler::kTimeEpsilon) ++i;
    return i;
}

std::uint8_t opacityOf(float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); }

// A key's own value, between keys or past the last one. Most frames of a running
// timeline land there with the node already showing it: the setter is left out then.
void applyKey(const TimelineTrack& track, const KeyValue& value) {
    Node* node = track.node;
    switch (track.property) {
        case TimelineProperty::Position: {
            const Vec2 position = track.mapping.toPoints(std::get<Vec2>(value));
            if (node->getPosition() != position) node->setPosition(position);
            break;
        }
        case TimelineProperty::Scale: {
            const Vec2 s = std::get<Vec2>(value);
            if (node->getScaleX() != s.x || node->getScaleY() != s.y) node->setScale(s.x, s.y);
            break;
        }
        case TimelineProperty::Rotation: {
            const float degrees = std::get<float>(value);
            if (node->getRotation() != degrees) node->setRotation(degrees);
            break;
        }
        // These setters mark the screen changed even when the value holds: so does this.
        case TimelineProperty::Opacity: {
            const std::uint8_t opacity = opacityOf(std::get<float>(value));
            if (node->getOpacity() != opacity) {
                node->setOpacity(opacity);
            } else {
                RedrawFlag::raise();
            }
            break;
        }
        case TimelineProperty::Color: {
            const Color3B& color = std::get<Color3B>(value);
            if (node->getColor() != color) {
                node->setColor(color);
            } else {
                RedrawFlag::raise();
            }
            break;
        }
        case TimelineProperty::Visible:
        case TimelineProperty::Frame:
            break;
    }
}

// A visible or frame track changes only when the key it stands at does.
[[gnu::noinline]] void applyDiscrete(TimelineTrack& track, std::size_t i) {
    if (track.lastDiscreteKey == static_cast<int>(i)) return;
    track.lastDiscreteKey = static_cast<int>(i);
    const Keyframe& from = track.keys[i];
    if (track.property == TimelineProperty::Visible) {
        track.node->setVisible(std::get<bool>(from.value));
    } else if (auto* sprite = dynamic_cast<Sprite*>(track.node)) {
        sprite->setSpriteFrame(std::get<std::string>(from.value));
    }
}

// Between key i and the next one. Kept out of line: most applications land on a key's
// own value, and this part's many registers would make every application pay for it.
[[gnu::noinline]] void applyBetween(TimelineTrack& track, std::size_t i, double time) {
    const Keyframe& from = track.keys[i];
    const Keyframe* to = &track.keys[i + 1];
    Node* node = track.node;
    const double span = to->time - from.time;
    float t = span > 0 ? static_cast<float>(std::clamp((time - from.time) / span, 0.0, 1.0)) : 1.0f;
    t = applyEase(from.ease, t);
    switch (track.property) {
        case TimelineProperty::Position:
            node->setPosition(track.mapping.toPoints(lerp(std::get<Vec2>(from.value), std::get<Vec2>(to->value), t)));
            break;
        case TimelineProperty::Scale: {
            const Vec2 s = lerp(std::get<Vec2>(from.value), std::get<Vec2>(to->value), t);
            node->setScale(s.x, s.y);
            break;
        }
        case TimelineProperty::Rotation:
            node->setRotation(lerp(std::get<float>(from.value), std::get<float>(to->value), t));
            break;
        case TimelineProperty::Opacity:
            node->setOpacity(opacityOf(lerp(std::get<float>(from.value), std::get<float>(to->value), t)));
            break;
        case TimelineProperty::Color:
            node->setColor(lerp(std::get<Color3B>(from.value), std::get<Color3B>(to->value), t));
            break;
        case TimelineProperty::Visible:
        case TimelineProperty::Frame:
            break;
    }
}

void applyTrack(TimelineTrack& track, double time) {
    const std::size_t count = track.keys.size();
    if (count == 0 || !track.node) return;
    const std::size_t i = keyAt(track.keys, time);
    if (track.property == TimelineProperty::Visible || track.property == TimelineProperty::Frame) {
        applyDiscrete(track, i);
    } else if (i + 1 >= count || time <= track.keys[i].time) {
        applyKey(track, track.keys[i].value);
    } else {
        applyBetween(track, i, time);
    }
}

// Every key of every track carries its track's first value: nothing changes after the start.
bool holdsThroughout(const Timeline& timeline) {
    return std::all_of(timeline.tracks.begin(), timeline.tracks.end(), [](const TimelineTrack& track) {
        return std::all_of(track.keys.begin(), track.keys.end(),
                           [&](const Keyframe& key) { return key.value == track.keys.front().value; });
    });
}

}  // namespace

TimelineManager* TimelineManager::create() {
    auto* manager = new TimelineManager();
    manager->autorelease();
    return manager;
}

TimelineManager::~TimelineManager() { unschedule(); }

Node* TimelineManager::getRootNode() const { return rootNode_.get(); }

void TimelineManager::setRootNode(Node* root) { rootNode_ = WeakRef<Node>(root); }

int TimelineManager::addCompletionObserver(std::function<void(const std::string& name)> observer) {
    const int id = nextObserverId_++;
    completionObservers_.emplace_back(id, std::move(observer));
    stepHeldLook();
    return id;
}

void TimelineManager::removeCompletionObserver(int id) {
    completionObservers_.erase(std::remove_if(completionObservers_.begin(), completionObservers_.end(),
                                              [id](const auto& o) { return o.first == id; }),
                               completionObservers_.end());
}

const std::string& TimelineManager::getRunningSequenceName() const {
    static const std::string none;
    if (runningIndex_ < 0 || !timelines_ || static_cast<std::size_t>(runningIndex_) >= timelines_->timelines.size()) return none;
    if (heldSince_ >= 0 && heldLookOver()) return none;
    return timelines_->timelines[static_cast<std::size_t>(runningIndex_)].name;
}

void TimelineManager::setTimelines(std::unique_ptr<TimelineData> timelines) {
    timelines_ = std::move(timelines);
    // A chained timeline starts each time its predecessor ends (looping ones every
    // cycle): find it by name once.
    if (timelines_) {
        for (Timeline& t : timelines_->timelines) {
            t.nextIndex = t.next.empty() ? -1 : timelines_->indexOf(t.next);
            t.holds = holdsThroughout(t);
        }
    }
}

bool TimelineManager::hasSequenceNamed(const std::string& name) const {
    return timelines_ && timelines_->indexOf(name) >= 0;
}

float TimelineManager::getSequenceDuration(const std::string& name) const {
    const int i = timelines_ ? timelines_->indexOf(name) : -1;
    return i >= 0 ? timelines_->timelines[static_cast<std::size_t>(i)].duration : 0.0f;
}

std::vector<std::string> TimelineManager::getSequenceNames() const {
    std::vector<std::string> names;
    if (timelines_) {
        for (const Timeline& t : timelines_->timelines) names.push_back(t.name);
    }
    return names;
}

std::string TimelineManager::getAutoPlaySequenceName() const {
    if (timelines_) {
        for (const Timeline& t : timelines_->timelines) {
            if (t.autoPlay) return t.name;
        }
    }
    return "";
}

void TimelineManager::runAnimationsForSequenceNamed(std::string_view name) { start(name, 0); }

void TimelineManager::runAnimationsForSequenceNamedTweenDuration(std::string_view name, float seconds) {
    start(name, std::max(0.0f, seconds));
}

int TimelineManager::getSequenceIndex(std::string_view name) const { return timelines_ ? timelines_->indexOf(name) : -1; }

void TimelineManager::runAnimationsForSequenceIndex(int index) {
    if (!timelines_ || index < 0 || static_cast<std::size_t>(index) >= timelines_->timelines.size()) {
        log::error("TimelineManager: no timeline number %d", index);
        return;
    }
    startAt(index, 0);
}

void TimelineManager::start(std::string_view name, double startTime) {
    const int index = timelines_ ? timelines_->indexOf(name) : -1;
    if (index < 0) {
        log::error("TimelineManager: no timeline named \"%.*s\"", static_cast<int>(name.size()), name.data());
        return;
    }
    startAt(index, startTime);
}

void TimelineManager::startAt(int index, double startTime) {
    runningIndex_ = index;
    elapsed_ = startTime;
    Timeline& timeline = timelines_->timelines[static_cast<std::size_t>(index)];
    nextCallback_ = 0;
    while (nextCallback_ < timeline.callbacks.size() && timeline.callbacks[nextCallback_].time < startTime) ++nextCallback_;
    for (TimelineTrack& track : timeline.tracks) {
        track.lastDiscreteKey = -1;
        applyTrack(track, elapsed_);
    }
    appliedSinceStart_ = false;
    heldSince_ = -1;
    // A look that holds its first keys, whose end nobody hears and which chains nothing,
    // is whole now: stepping it until its end would only set the same values again. It
    // stays the running timeline until its end by the clock; a listener that comes
    // before then has it stepped from where it is. (Off the running scene it waits as
    // any timeline does: its listeners may come with the scene.)
    const Node* root = rootNode_.get();
    if (timeline.holds && timeline.callbacks.empty() && timeline.next.empty() && !delegate_ &&
        completionObservers_.empty() && root && root->isRunning()) {
        unschedule();
        heldSince_ = clockNow() - startTime;
        return;
    }
    schedule();
}

double TimelineManager::clockNow() { return Director::getInstance()->getScheduler()->getTotalTime(); }

bool TimelineManager::heldLookOver() const {
    const double elapsed = clockNow() - heldSince_;
    const float duration = timelines_->timelines[static_cast<std::size_t>(runningIndex_)].duration;
    return elapsed < 0 || elapsed + Scheduler::kTimeEpsilon >= duration;
}

void TimelineManager::stepHeldLook() {
    if (heldSince_ < 0) return;
    if (heldLookOver()) {
        runningIndex_ = -1;  // it ended while nobody listened
    } else {
        elapsed_ = clockNow() - heldSince_;
        schedule();
    }
    heldSince_ = -1;
}

void TimelineManager::setDelegate(TimelineManagerDelegate* delegate) {
    delegate_ = delegate;
    if (delegate_) stepHeldLook();
}

void TimelineManager::schedule() {
    if (!scheduled_) {
        scheduled_ = true;
        TimelineStepper::get().add(this);
    }
}

void TimelineManager::unschedule() {
    if (scheduled_) {
        scheduled_ = false;
        TimelineStepper::get().remove(this);
    }
}

void TimelineManager::stopAnimations() {
    runningIndex_ = -1;
    heldSince_ = -1;
    unschedule();
}

void TimelineManager::apply(double time) {
    if (runningIndex_ < 0) return;
    for (TimelineTrack& track : timelines_->timelines[static_cast<std::size_t>(runningIndex_)].tracks) applyTrack(track, time);
}

double TimelineManager::timeToNextEvent() const {
    const Node* root = rootNode_.get();
    if (runningIndex_ < 0 || !root || !root->isRunning()) return Scheduler::kNoEvent;
    const Timeline& timeline = timelines_->timelines[static_cast<std::size_t>(runningIndex_)];
    // A timeline whose end nobody hears (no delegate, no observer, no call-backs)
    // only changes looks: the fast clock need not stop for it.
    if (!delegate_ && completionObservers_.empty() && timeline.callbacks.empty()) return Scheduler::kNoEvent;
    // With duration 2, elapsed 0.5 and a call-back at 1.2, the result is min(1.5, 0.7) = 0.7. An
    // overdue event gives 0, not a negative wait.
    double next = timeline.duration - elapsed_;
    if (nextCallback_ < timeline.callbacks.size()) next = std::min(next, timeline.callbacks[nextCallback_].time - elapsed_);
    return std::max(0.0, next);
}

void TimelineManager::update(float dt) {
    if (runningIndex_ < 0) return;
    // A layout that is not in the running scene (or is gone) keeps its timeline where it is.
    const Node* root = rootNode_.get();
    if (!root || !root->isRunning()) return;
    RefPtr<TimelineManager> keepAlive(this);  // a call-back may drop the last reference
    const int index = runningIndex_;
    elapsed_ += dt;
    Timeline& timeline = timelines_->timelines[static_cast<std::size_t>(index)];
    // A running timeline changes looks between the moments its end and call-backs
    // are due (discrete keys included): keep frames coming while it runs.
    if (!timeline.tracks.empty()) RedrawFlag::raise();
    // A loop that ends unheard in this step starts again at once and shows its first keys:
    // its last ones would be overwritten before anything draws them.
    const bool ends = elapsed_ + Scheduler::kTimeEpsilon >= timeline.duration;
    const bool restartsUnheard = ends && timeline.nextIndex == index && timeline.callbacks.empty() && !delegate_ &&
                                 completionObservers_.empty();
    if (restartsUnheard && !appliedSinceStart_) {
        // Nothing was applied since its start: it still shows the first keys it starts with.
        elapsed_ = 0;
        return;
    }
    if (!restartsUnheard) {
        apply(std::min<double>(elapsed_, timeline.duration));
        appliedSinceStart_ = true;
    }
    while (runningIndex_ == index && nextCallback_ < timeline.callbacks.size() &&
           timeline.callbacks[nextCallback_].time <= elapsed_ + Scheduler::kTimeEpsilon) {
        const std::string callback = timeline.callbacks[nextCallback_++].name;
        if (callbackHandler_) callbackHandler_(timeline.name, callback);
    }
    if (runningIndex_ == index && elapsed_ + Scheduler::kTimeEpsilon >= timeline.duration) finish();
}

void TimelineManager::finish() {
    const Timeline& timeline = timelines_->timelines[static_cast<std::size_t>(runningIndex_)];
    if (!delegate_ && completionObservers_.empty()) {
        // Nobody hears the end (most views' looks), so nothing can change the timelines
        // before the chained one starts: no copies of the names are needed.
        runningIndex_ = -1;
        if (timeline.nextIndex >= 0) {
            startAt(timeline.nextIndex, 0);
        } else if (!timeline.next.empty()) {
            start(timeline.next, 0);  // an unknown name: logged
        } else {
            stopAnimations();
        }
        return;
    }
    const std::string name = timeline.name;
    const std::string next = timeline.next;
    runningIndex_ = -1;
    if (delegate_) delegate_->completedAnimationSequenceNamed(name.c_str());
    const auto observers = completionObservers_;  // an observer may remove itself
    for (const auto& [id, observer] : observers) observer(name);
    // The delegate may have started another timeline; a chained one only follows an idle end.
    if (runningIndex_ < 0 && !next.empty()) {
        start(next, 0);
    } else if (runningIndex_ < 0) {
        stopAnimations();
    }
}

}  // namespace frond
