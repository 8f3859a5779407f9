#pragma once
// Events delivered by the EventDispatcher: touches, keys and named custom events.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/KeyCode.h"

namespace frond {

class Node;
class Touch;

class Event : public Ref {
public:
    enum class Type { Touch, Keyboard, Custom };

    Type getType() const { return type_; }
    // Stops delivery to the remaining listeners.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the listener being called (scene-graph listeners).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }
    void resetPropagation() { stopped_ = false; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class Code { Began, Moved, Ended, Cancelled };
    EventTouch(Code code, std::vector<Touch*> touches) : Event(Type::Touch), code_(code), touches_(std::move(touches)) {}
    Code getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    Code code_;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

// A named event with a user-data pointer; also the payload object of notifications.
class EventCustom : public Event {
public:
    static EventCustom* create(const std::string& name, void* userData = nullptr);
    explicit EventCustom(std::string name, void* userData = nullptr)
        : Event(Type::Custom), eventName_(std::move(name)), userData_(userData) {}
    const std::string& getEventName() const { return eventName_; }
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

private:
    std::string eventName_;
    void* userData_;
};

}  // namespace frond
