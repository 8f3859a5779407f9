#pragma once
// Layer: a full-window node that can take touches and keys.
//
// Enabling touch or keyboard registers a listener (scene-graph priority) whose
// handlers call the layer's virtual onTouch* / onKey* operations.

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/events/KeyCode.h"
#include "engine/events/NodeTouchListener.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace frond {

class Event;
class EventListenerKeyboard;
class Touch;

class Layer : public Node {
public:
    FROND_CREATE_FUNC(Layer)
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    // Whether the layer's own touch listener swallows the touches it claims.
    void setSwallowsTouches(bool swallow);
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const;
    // The phone's back and menu keys arrive as key events too.
    void setKeypadEnabled(bool enabled) { setKeyboardEnabled(enabled); }

    virtual bool onTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }
    virtual void onKeyPressed(KeyCode key, Event* event) {}
    virtual void onKeyReleased(KeyCode key, Event* event) {}

protected:
    Layer() = default;

private:
    // Kept so that they can be removed again; cleanup may have unregistered them already.
    NodeTouchListener touchListener_;
    RefPtr<EventListenerKeyboard> keyboardListener_;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor() = default;
};

}  // namespace frond
