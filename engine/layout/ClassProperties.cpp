/*
 * Turns the class name and JSON description of a layout entry into a configured engine node. The
 * library gets one factory per class name; later applyClassProperties finds the name in a static
 * table and runs that row's function, which casts the node, reads the keys and calls setters as it
 * goes. A false result means the description was rejected, but setters that already ran stay in
 * effect. Missing pictures, fonts and particle files are reported separately and do not by
 * themselves make the result false.
 */
#include "engine/layout/ClassProperties.h"

// Each engine class a layout may name: its default loader and its own keys.
// Keys shared by every class (position, scale …) are applied by the reader.

#include <vector>

#include "engine/layout/NodeLoader.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace frond {

namespace {

using json::Value;

// Adapts any callable to the NodeLoader interface. The callable is stored by value and runs again
// for each createNode, so one loader can make many nodes.
template <class Make>
class FunctionLoader : public NodeLoader {
public:
    explicit FunctionLoader(Make make) : make_(make) {}
    Node* createNode() override { return make_(); }

private:
    Make make_;
};

// Deduces the callable's type, which a lambda cannot spell out, so each lambda passed in gets its
// own FunctionLoader class. The loader comes back autoreleased: whoever keeps it beyond the pool's
// next drain must retain it.
template <class Make>
NodeLoader* makeLoader(Make make) {
    auto* loader = new FunctionLoader<Make>(make);
    loader->autorelease();
    return loader;
}

// Checked cast shared by the apply functions. An instance of a class derived from T passes; a null
// node or another type is reported and gives null, on which the caller returns false. The
// className text serves only the message.
template <class T>
T* as(Node* node, const char* className, PropertyContext& context) {
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) context.report(std::string("the node is not a ") + className);
    return typed;
}

// False covers both an absent key and one of the wrong type, but only the wrong type is reported.
// Callers can therefore treat false as "keep the default" and carry on; one that must tell the two
// apart has to look the member up again.
bool readStringKey(const Value& desc, const char* key, std::string& out, PropertyContext& context) {
    const Value* v = json::member(desc, key);
    if (!v) return false;
    if (!json::readString(*v, out)) {
        context.report(std::string("\"") + key + "\" must be text");
        return false;
    }
    return true;
}

// A key naming an asset (picture, font, particle file): text that stays inside the
// asset folder. A name that reaches outside it is reported and read as absent.
bool readAssetNameKey(const Value& desc, const char* key, std::string& out, PropertyContext& context) {
    if (!readStringKey(desc, key, out, context)) return false;
    if (FileUtils::isAssetRelativeName(out)) return true;
    context.report(std::string("\"") + key + "\" names \"" + out + "\", which is outside the asset folder");
    // readPicture ignores the result and looks only at the text, so a rejected name must not stay
    // in it.
    out.clear();
    return false;
}

// The picture a "frame" (sprite-frame name) or "file" (picture path) key names:
// null when neither is given, and null with a report when it is missing.
SpriteFrame* readPicture(const Value& desc, PropertyContext& context) {
    std::string frame, file;
    readAssetNameKey(desc, "frame", frame, context);
    readAssetNameKey(desc, "file", file, context);
    // "frame" wins when both keys are given: with frame "a.png" and file "b.png" only "a.png" is
    // looked up, and "b.png" is not tried even if the first is missing. A frame name rejected as
    // outside the asset folder is empty by now, so "file" takes over.
    const std::string& name = frame.empty() ? file : frame;
    if (name.empty()) return nullptr;
    SpriteFrame* picture = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!picture) context.reportMissing("missing picture " + name);
    return picture;
}

// "insets": [left, right, top, bottom] in picture pixels; false (reported) when malformed.
bool readInsets(const Value& desc, bool& present, float inset[4], PropertyContext& context) {
    const Value* v = json::member(desc, "insets");
    present = v != nullptr;
    // An absent key counts as success and leaves the array unwritten. The callers' arrays start
    // uninitialised, so they may read them only when `present` is true.
    if (!v) return true;
    if (!v->IsArray() || v->Size() != 4) return context.report("\"insets\" must be [left, right, top, bottom]");
    for (unsigned i = 0; i < 4; ++i) {
        // Stops at the first bad number, with earlier elements already written; the false result
        // keeps callers from using them. For [4, 4, -1, 4] the third element fails.
        if (!json::readNumber((*v)[i], inset[i]) || inset[i] < 0) return context.report("\"insets\" must be 4 numbers of 0 or more");
    }
    return true;
}

// The index order must match the layout's [left, right, top, bottom], which readInsets copies
// unchanged: [10, 12, 6, 8] gives left 10, right 12, top 6 and bottom 8.
void applyInsets(Scale9Sprite* sprite, const float inset[4]) {
    sprite->setInsetLeft(inset[0]);
    sprite->setInsetRight(inset[1]);
    sprite->setInsetTop(inset[2]);
    sprite->setInsetBottom(inset[3]);
}

// "preferredSize", else "size"; false (reported) when malformed.
bool readPreferredSize(const Value& desc, bool& present, Size& out, PropertyContext& context) {
    const Value* size = json::member(desc, "preferredSize");
    // The fallback lets the classes that read their preferred size here accept the common "size"
    // key too. When both are present, "size" is not even checked.
    if (!size) size = json::member(desc, "size");
    present = size != nullptr;
    if (size && !json::readSize(*size, out)) return context.report("\"preferredSize\" must be [w, h]");
    return true;
}

bool applySprite(Node* node, const Value& desc, PropertyContext& context) {
    auto* sprite = as<Sprite>(node, "Sprite", context);
    if (!sprite) return false;
    // Without a usable picture the sprite keeps the frame it has, and the remaining keys still
    // apply.
    if (SpriteFrame* picture = readPicture(desc, context)) sprite->setSpriteFrame(picture);
    bool flag = false;
    // A flip key that is absent or not a boolean changes nothing and is not reported; `flag` is
    // used only after a successful read.
    if (const Value* v = json::member(desc, "flipX"); v && json::readBool(*v, flag)) sprite->setFlippedX(flag);
    if (const Value* v = json::member(desc, "flipY"); v && json::readBool(*v, flag)) sprite->setFlippedY(flag);
    std::string blend;
    // "alpha" is accepted but makes no call, so it leaves the sprite's current blend mode alone
    // instead of resetting an additive one. Any other word is rejected.
    if (readStringKey(desc, "blend", blend, context)) {
        if (blend == "additive") {
            sprite->setBlendMode(BlendMode::Additive);
        } else if (blend != "alpha") {
            return context.report("\"blend\" must be \"alpha\" or \"additive\"");
        }
    }
    return true;
}

bool applyScale9Sprite(Node* node, const Value& desc, PropertyContext& context) {
    auto* sprite = as<Scale9Sprite>(node, "Scale9Sprite", context);
    if (!sprite) return false;
    if (SpriteFrame* picture = readPicture(desc, context)) sprite->setSpriteFrame(picture);
    float inset[4];
    bool hasInsets = false, hasSize = false;
    Size preferred;
    // Both keys are checked before either is applied, so a bad size does not leave new insets
    // behind. The picture has been set by then and stays. Malformed insets end the check, so the
    // size is then not read or reported.
    if (!readInsets(desc, hasInsets, inset, context) || !readPreferredSize(desc, hasSize, preferred, context)) return false;
    if (hasInsets) applyInsets(sprite, inset);
    if (hasSize) sprite->setPreferredSize(preferred);
    return true;
}

bool readAlignment(const Value& desc, Label* label, PropertyContext& context) {
    std::string h, v;
    // Starting from the label's own values lets a layout give one axis alone: with only "vAlign":
    // "top", the horizontal alignment is passed back as it was. Both axes go in by one call at the
    // end, so a bad word on either leaves both unchanged.
    TextHAlignment hAlign = label->getHorizontalAlignment();
    TextVAlignment vAlign = label->getVerticalAlignment();
    if (readStringKey(desc, "hAlign", h, context)) {
        if (h == "left") hAlign = TextHAlignment::Left;
        else if (h == "center") hAlign = TextHAlignment::Center;
        else if (h == "right") hAlign = TextHAlignment::Right;
        else return context.report("\"hAlign\" must be left, center or right");
    }
    if (readStringKey(desc, "vAlign", v, context)) {
        if (v == "top") vAlign = TextVAlignment::Top;
        else if (v == "center") vAlign = TextVAlignment::Center;
        else if (v == "bottom") vAlign = TextVAlignment::Bottom;
        else return context.report("\"vAlign\" must be top, center or bottom");
    }
    label->setAlignment(hAlign, vAlign);
    return true;
}

// Reads three components and keeps the alpha already in `out`: starting from (0, 0, 0, 255), [255,
// 128, 0] gives (255, 128, 0, 255). An absent key is a success that leaves `out` as it was, so the
// caller must fill in a default first. Nothing is reported here; the caller words the message for
// its own key.
bool readColor4(const Value& object, const char* key, Color4B& out) {
    const Value* v = json::member(object, key);
    if (!v) return true;
    Color3B rgb;
    if (!json::readColor3(*v, rgb)) return false;
    out = Color4B(rgb, out.a);
    return true;
}

// Works from font to box, effects and colour, and sets the text last. A malformed value returns at
// once, so the label then keeps what was set before it but does not get its text.
bool applyLabel(Node* node, const Value& desc, PropertyContext& context) {
    auto* label = as<Label>(node, "Label", context);
    if (!label) return false;
    std::string text, font;
    if (readAssetNameKey(desc, "font", font, context)) {
        // A font that cannot be found is reported, and the label stays with its current one so
        // that its text can still be shown.
        if (FileUtils::getInstance()->fullPathForFilename(font).empty()) {
            context.reportMissing("missing font " + font);
        } else {
            label->setFontFile(font);
        }
    }
    if (const Value* v = json::member(desc, "fontSize")) {
        float size = 0;
        if (!json::readNumber(*v, size) || size <= 0) return context.report("\"fontSize\" must be a positive number");
        label->setFontSize(size);
    }
    if (const Value* v = json::member(desc, "dimensions")) {
        Size box;
        if (!json::readSize(*v, box)) return context.report("\"dimensions\" must be [w, h]");
        label->setDimensions(box.width, box.height);
    }
    if (!readAlignment(desc, label, context)) return false;
    // The presence of the key turns the outline on, and whatever it leaves out comes from the
    // defaults: {"width": 3} gives an opaque black outline of width 3. A width of 0 passes the
    // check.
    if (const Value* outline = json::member(desc, "outline")) {
        Color4B color(0, 0, 0, 255);
        int width = 1;
        if (const Value* w = json::member(*outline, "width"); w && (!json::readInt(*w, width) || width < 0)) {
            return context.report("outline \"width\" must be a whole number of 0 or more");
        }
        if (!readColor4(*outline, "color", color)) return context.report("outline \"color\" must be [r, g, b]");
        label->enableOutline(color, width);
    }
    if (const Value* shadow = json::member(desc, "shadow")) {
        Color4B color(0, 0, 0, 255);
        // This offset is used when the shadow gives none. It travels to enableShadow in a Size,
        // which here holds a signed displacement and not an extent, so negative parts are valid.
        Vec2 offset(2, -2);
        if (const Value* o = json::member(*shadow, "offset"); o && !json::readVec2(*o, offset)) {
            return context.report("shadow \"offset\" must be [dx, dy]");
        }
        if (!readColor4(*shadow, "color", color)) return context.report("shadow \"color\" must be [r, g, b]");
        label->enableShadow(color, Size(offset.x, offset.y));
    }
    // The label's own colour keys stay on the node (tint); text colour is white unless given.
    Color4B textColor = label->getTextColor();
    if (!readColor4(desc, "textColor", textColor)) return context.report("\"textColor\" must be [r, g, b]");
    label->setTextColor(textColor);
    if (readStringKey(desc, "text", text, context)) label->setString(text);
    return true;
}

bool applyLabelAtlas(Node* node, const Value& desc, PropertyContext& context) {
    auto* label = as<LabelAtlas>(node, "LabelAtlas", context);
    if (!label) return false;
    std::string text, file, first;
    readStringKey(desc, "text", text, context);
    // The reader returns false for an absent and for a refused name alike. The second lookup
    // separates them: a key that is present but unusable rejects the node, while an absent one
    // lets the function go on.
    if (!readAssetNameKey(desc, "file", file, context) && json::member(desc, "file")) return false;
    readStringKey(desc, "firstChar", first, context);
    Size cell;
    const Value* cellSize = json::member(desc, "cellSize");
    // Unlike the optional keys, this one has no default: without a cell size the picture cannot be
    // cut into characters.
    if (!cellSize || !json::readSize(*cellSize, cell)) return context.report("a LabelAtlas needs \"cellSize\" [w, h]");
    if (!SpriteFrameCache::getInstance()->getSpriteFrameByName(file)) context.reportMissing("missing picture " + file);
    // Runs even when the picture was reported missing. Fractions of the cell size are cut off, so
    // 12.8 becomes 12. Only the first byte of "firstChar" counts: "0" gives 48, and an absent key
    // gives the space, 32. The cast to unsigned char keeps bytes above 127 from turning negative
    // where char is signed.
    label->initWithString(text, file, static_cast<int>(cell.width), static_cast<int>(cell.height),
                          first.empty() ? ' ' : static_cast<unsigned char>(first[0]));
    return true;
}

bool applyParticleSystem(Node* node, const Value& desc, PropertyContext& context) {
    auto* particles = as<ParticleSystem>(node, "ParticleSystem", context);
    if (!particles) return false;
    std::string file;
    // With no "file" key the node is left as its loader made it, and that is a success; a key that
    // is present but unusable is a failure.
    if (!readAssetNameKey(desc, "file", file, context)) return !json::member(desc, "file");
    if (FileUtils::getInstance()->fullPathForFilename(file).empty()) {
        context.reportMissing("missing particle file " + file);
        // A missing file is no error in the description, so the result is still true and the
        // system simply stays uninitialised by any file.
        return true;
    }
    particles->initWithFile(file);
    return true;
}

bool applyProgressTimer(Node* node, const Value& desc, PropertyContext& context) {
    auto* timer = as<ProgressTimer>(node, "ProgressTimer", context);
    if (!timer) return false;
    std::string type;
    // The timer draws through a sprite, not a frame, so the picture is wrapped in a new one. With
    // no picture found, the timer keeps the sprite it was created with.
    if (SpriteFrame* picture = readPicture(desc, context)) timer->setSprite(Sprite::createWithSpriteFrame(picture));
    if (readStringKey(desc, "type", type, context)) {
        if (type == "radial") timer->setType(ProgressTimer::Type::Radial);
        else if (type == "bar") timer->setType(ProgressTimer::Type::Bar);
        else return context.report("\"type\" must be radial or bar");
    }
    bool reverse = false;
    if (const Value* v = json::member(desc, "reverse"); v && json::readBool(*v, reverse)) timer->setReverseDirection(reverse);
    Vec2 point;
    // `point` is shared by the two vector keys. Each setter runs only after its own read
    // succeeded, so a midpoint cannot slip into the bar rate. Like "reverse" and "percentage",
    // values of the wrong type are passed over without a report.
    if (const Value* v = json::member(desc, "midpoint"); v && json::readVec2(*v, point)) timer->setMidpoint(point);
    if (const Value* v = json::member(desc, "barChangeRate"); v && json::readVec2(*v, point)) timer->setBarChangeRate(point);
    float percentage = 0;
    if (const Value* v = json::member(desc, "percentage"); v && json::readNumber(*v, percentage)) timer->setPercentage(percentage);
    return true;
}

bool applyClippingNode(Node* node, const Value& desc, PropertyContext& context) {
    auto* clip = as<ClippingRectangleNode>(node, "ClippingNode", context);
    if (!clip) return false;
    // The region is computed from the content size at this moment, so the size must be on the node
    // before this runs: 200 by 100 gives a rectangle of that size at the node's origin. Applied
    // earlier, it would clip to the old size.
    clip->setClippingRegion(Rect(Vec2(), clip->getContentSize()));
    return true;
}

bool readButtonState(const char* key, ControlButton::State& out) {
    static const std::pair<const char*, ControlButton::State> kStates[] = {
        {"normal", ControlButton::State::Normal}, {"highlighted", ControlButton::State::Highlighted},
        {"disabled", ControlButton::State::Disabled}, {"selected", ControlButton::State::Selected}};
    for (const auto& [name, state] : kStates) {
        // Building a std::string makes this compare the text; two const char pointers would
        // compare addresses. When no name matches, `out` is left unwritten and the caller must not
        // use it.
        if (std::string(key) == name) {
            out = state;
            return true;
        }
    }
    return false;
}

// Maps the layout's word to the engine's event by exact, case-sensitive match. On false, `out`
// keeps the caller's value, which for applyControlButton is the default event.
bool readControlEvent(const std::string& name, ControlEvent& out) {
    static const std::pair<const char*, ControlEvent> kEvents[] = {
        {"down", ControlEvent::TouchDown},          {"upInside", ControlEvent::TouchUpInside},
        {"upOutside", ControlEvent::TouchUpOutside}, {"cancel", ControlEvent::TouchCancel},
        {"valueChanged", ControlEvent::ValueChanged}};
    for (const auto& [key, event] : kEvents) {
        if (name == key) {
            out = event;
            return true;
        }
    }
    return false;
}

bool applyControlButton(Node* node, const Value& desc, PropertyContext& context) {
    auto* button = as<ControlButton>(node, "ControlButton", context);
    if (!button) return false;
    if (const Value* states = json::member(desc, "states")) {
        if (!states->IsObject()) return context.report("\"states\" must be an object");
        // States are applied one by one in the order the layout lists them. An unknown state or a
        // malformed value ends the whole function, so earlier states stay set while insets, size
        // and handlers are not reached.
        for (auto it = states->MemberBegin(); it != states->MemberEnd(); ++it) {
            ControlButton::State state;
            if (!readButtonState(it->name.GetString(), state)) {
                return context.report(std::string("unknown button state ") + it->name.GetString());
            }
            const Value& look = it->value;
            std::string frame, title, font;
            if (readAssetNameKey(look, "frame", frame, context)) {
                if (!button->setBackgroundSpriteFrameForState(frame, state)) context.reportMissing("missing picture " + frame);
            }
            if (readStringKey(look, "title", title, context)) button->setTitleForState(title, state);
            if (readAssetNameKey(look, "font", font, context)) {
                if (FileUtils::getInstance()->fullPathForFilename(font).empty()) context.reportMissing("missing font " + font);
                // The font is set even when its file was just reported missing; applyLabel, by
                // contrast, keeps the earlier font in that case.
                button->setTitleTTFForState(font, state);
            }
            if (const Value* size = json::member(look, "fontSize")) {
                float points = 0;
                if (!json::readNumber(*size, points) || points <= 0) return context.report("\"fontSize\" must be a positive number");
                button->setTitleTTFSizeForState(points, state);
            }
            if (const Value* color = json::member(look, "titleColor")) {
                Color3B rgb;
                if (!json::readColor3(*color, rgb)) return context.report("\"titleColor\" must be [r, g, b]");
                button->setTitleColorForState(rgb, state);
            }
        }
    }
    float inset[4];
    bool hasInsets = false, hasSize = false;
    Size preferred;
    if (!readInsets(desc, hasInsets, inset, context) || !readPreferredSize(desc, hasSize, preferred, context)) return false;
    // Insets are given once for the whole button and copied to the background of each state. This
    // has to follow the "states" block, which puts the backgrounds in place; a state without one
    // is skipped.
    for (ControlButton::State state : {ControlButton::State::Normal, ControlButton::State::Highlighted,
                                       ControlButton::State::Disabled, ControlButton::State::Selected}) {
        Scale9Sprite* background = button->getBackgroundSpriteForState(state);
        if (background && hasInsets) applyInsets(background, inset);
    }
    if (hasSize) button->setPreferredSize(preferred);
    bool flag = true;
    if (const Value* v = json::member(desc, "zoomOnTouchDown"); v && json::readBool(*v, flag)) button->setZoomOnTouchDown(flag);
    if (const Value* v = json::member(desc, "enabled"); v && json::readBool(*v, flag)) button->setEnabled(flag);
    if (const Value* handlers = json::member(desc, "handlers")) {
        if (!handlers->IsArray()) return context.report("\"handlers\" must be an array");
        for (const Value& entry : handlers->GetArray()) {
            std::string eventName, selector;
            // The event used when an entry names none: {"selector": "onPlay"} alone fires on a
            // touch released inside the button.
            ControlEvent event = ControlEvent::TouchUpInside;
            readStringKey(entry, "event", eventName, context);
            if (!readStringKey(entry, "selector", selector, context) || selector.empty()) {
                return context.report("a handler needs a \"selector\"");
            }
            // Only a name that was given can be unknown; an empty one keeps the default above.
            // Handlers from earlier entries stay attached when a later entry is refused.
            if (!eventName.empty() && !readControlEvent(eventName, event)) return context.report("unknown control event " + eventName);
            // An unknown selector resolves to nothing: the button then does nothing.
            if (ControlHandler handler = context.resolveHandler(selector)) {
                // The button is passed as its own target, and the handler is moved because this
                // loop has no further use for it.
                button->addTargetWithActionForControlEvents(button, std::move(handler), event);
            }
        }
    }
    return true;
}

bool applyScrollView(Node* node, const Value& desc, PropertyContext& context) {
    auto* scroll = as<ScrollView>(node, "ScrollView", context);
    if (!scroll) return false;
    std::string direction;
    if (readStringKey(desc, "direction", direction, context)) {
        if (direction == "horizontal") scroll->setDirection(ScrollView::Direction::Horizontal);
        else if (direction == "vertical") scroll->setDirection(ScrollView::Direction::Vertical);
        else if (direction == "both") scroll->setDirection(ScrollView::Direction::Both);
        else return context.report("\"direction\" must be horizontal, vertical or both");
    }
    // The view size is a key of its own beside the content size: this class's row also answers
    // true to classTakesContentSize.
    if (const Value* v = json::member(desc, "viewSize")) {
        Size view;
        if (!json::readSize(*v, view)) return context.report("\"viewSize\" must be [w, h]");
        scroll->setViewSize(view);
    }
    bool bounce = true;
    if (const Value* v = json::member(desc, "bounce"); v && json::readBool(*v, bounce)) scroll->setBounceable(bounce);
    return true;
}

// A layer has no keys of its own here, so the cast is the whole job: it rejects a loader that made
// some other type under this name.
bool applyLayer(Node* node, const Value&, PropertyContext& context) { return as<Layer>(node, "Layer", context) != nullptr; }

// Fills the "Node" row, where any node type is acceptable, so not even a cast is needed.
bool applyNothing(Node*, const Value&, PropertyContext&) { return true; }

// One row per class name. `apply` is a plain function pointer, so a lambda in the table must
// capture nothing. `takesContentSize` is false for Scale9Sprite and ControlButton, among others,
// whose "size" key is read above as the preferred size.
struct ClassEntry {
    const char* name;
    bool takesContentSize;
    bool (*apply)(Node*, const Value&, PropertyContext&);
};

// Built on the first call and shared afterwards. The lookups scan from the top and take the first
// match, so a name should appear once. A new class needs a row here as well as a loader in
// registerEngineNodeLoaders, under exactly the same name.
const std::vector<ClassEntry>& classTable() {
    static const std::vector<ClassEntry> table = {
        {"Node", true, applyNothing},
        {"Layer", true, applyLayer},
        {"LayerColor", true, [](Node* n, const Value&, PropertyContext& c) { return as<LayerColor>(n, "LayerColor", c) != nullptr; }},
        {"Sprite", false, applySprite},
        {"Scale9Sprite", false, applyScale9Sprite},
        {"Label", false, applyLabel},
        {"LabelAtlas", false, applyLabelAtlas},
        {"ParticleSystem", false, applyParticleSystem},
        {"ProgressTimer", false, applyProgressTimer},
        {"ClippingNode", true, applyClippingNode},
        {"ControlButton", false, applyControlButton},
        {"ScrollView", true, applyScrollView},
    };
    return table;
}

}  // namespace

// The factories make bare nodes, and applyClassProperties fills them in afterwards. It must know
// each name too, except "File", which has a loader but no row in the table.
void registerEngineNodeLoaders(NodeLoaderLibrary& library) {
    library.registerNodeLoader("Node", makeLoader([] { return Node::create(); }));
    library.registerNodeLoader("Layer", makeLoader([]() -> Node* { return Layer::create(); }));
    library.registerNodeLoader("LayerColor", makeLoader([]() -> Node* { return LayerColor::create(); }));
    library.registerNodeLoader("Sprite", makeLoader([]() -> Node* { return Sprite::create(); }));
    library.registerNodeLoader("Scale9Sprite", makeLoader([]() -> Node* { return Scale9Sprite::create(); }));
    library.registerNodeLoader("Label", makeLoader([]() -> Node* { return Label::create(); }));
    library.registerNodeLoader("LabelAtlas", makeLoader([]() -> Node* { return LabelAtlas::create(); }));
    // Created with room for no particles; the file named in the layout supplies the real settings
    // through initWithFile.
    library.registerNodeLoader("ParticleSystem", makeLoader([]() -> Node* { return ParticleSystem::createWithTotalParticles(0); }));
    // Starts with an empty sprite, which applyProgressTimer replaces once the layout's picture is
    // found.
    library.registerNodeLoader("ProgressTimer", makeLoader([]() -> Node* { return ProgressTimer::create(Sprite::create()); }));
    library.registerNodeLoader("ClippingNode", makeLoader([]() -> Node* { return ClippingRectangleNode::create(); }));
    library.registerNodeLoader("ControlButton", makeLoader([]() -> Node* { return ControlButton::create(); }));
    library.registerNodeLoader("ScrollView", makeLoader([]() -> Node* { return ScrollView::create(); }));
    // A nested layout file: the reader builds it itself; the name only has to be known.
    library.registerNodeLoader("File", makeLoader([] { return Node::create(); }));
}

// The match is on the name in the layout, not on the node's real type; the row's function then
// checks that the type fits. A name without a row, "File" included, is reported and gives false.
bool applyClassProperties(const std::string& className, Node* node, const Value& desc, PropertyContext& context) {
    for (const ClassEntry& entry : classTable()) {
        if (className == entry.name) return entry.apply(node, desc, context);
    }
    return context.report("unknown class \"" + className + "\"");
}

bool classTakesContentSize(const std::string& className) {
    for (const ClassEntry& entry : classTable()) {
        if (className == entry.name) return entry.takesContentSize;
    }
    // A name without a row counts as taking a content size, as a plain Node does; "File" ends up
    // here.
    return true;
}

}  // namespace frond
