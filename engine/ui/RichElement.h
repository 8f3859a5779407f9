#pragma once
// The elements a RichText lays out: text runs, pictures, any node, and line
// breaks. Each carries a tag (its caller's number for it), a colour and an
// opacity that the piece it becomes is shown with.

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"

namespace frond {

class Node;

class RichElement : public Ref {
public:
    enum class Type { Text, Image, Custom, NewLine };

    Type getType() const { return type_; }
    int getTag() const { return tag_; }
    const Color3B& getColor() const { return color_; }
    std::uint8_t getOpacity() const { return opacity_; }

protected:
    RichElement(Type type, int tag, const Color3B& color, std::uint8_t opacity)
        : type_(type), tag_(tag), color_(color), opacity_(opacity) {}

private:
    Type type_;
    int tag_;
    Color3B color_;
    std::uint8_t opacity_;
};

// How a text run is drawn. Zero values mean "default".
struct RichTextStyle {
    std::string fontFile;  // "" : the default font
    float fontSize = 14;
    int outlineSize = -1;  // ≤ 0: no outline
    Color3B outlineColor = Color3B::black();
    bool shadow = false;
    Color3B shadowColor = Color3B::black();
    Size shadowOffset{2, -2};
};

class RichElementText : public RichElement {
public:
    static RichElementText* create(int tag, const Color3B& color, std::uint8_t opacity, const std::string& text,
                                   const RichTextStyle& style = {});
    const std::string& getText() const { return text_; }
    const RichTextStyle& getStyle() const { return style_; }

private:
    RichElementText(int tag, const Color3B& color, std::uint8_t opacity, std::string text, RichTextStyle style)
        : RichElement(Type::Text, tag, color, opacity), text_(std::move(text)), style_(std::move(style)) {}
    std::string text_;
    RichTextStyle style_;
};

class RichElementImage : public RichElement {
public:
    // `fromSpriteFrame`: `name` is a sprite-frame name rather than a picture file.
    static RichElementImage* create(int tag, const Color3B& color, std::uint8_t opacity, const std::string& name,
                                    bool fromSpriteFrame = false);
    const std::string& getName() const { return name_; }
    bool isFromSpriteFrame() const { return fromSpriteFrame_; }

private:
    RichElementImage(int tag, const Color3B& color, std::uint8_t opacity, std::string name, bool fromSpriteFrame)
        : RichElement(Type::Image, tag, color, opacity), name_(std::move(name)), fromSpriteFrame_(fromSpriteFrame) {}
    std::string name_;
    bool fromSpriteFrame_;
};

// Any node, placed as it is (the element keeps a reference to it).
class RichElementCustomNode : public RichElement {
public:
    // Null when `node` is null.
    static RichElementCustomNode* create(int tag, const Color3B& color, std::uint8_t opacity, Node* node);
    Node* getCustomNode() const { return node_.get(); }

private:
    RichElementCustomNode(int tag, const Color3B& color, std::uint8_t opacity, Node* node);
    RefPtr<Node> node_;
};

class RichElementNewLine : public RichElement {
public:
    static RichElementNewLine* create(int tag, const Color3B& color, std::uint8_t opacity);

private:
    RichElementNewLine(int tag, const Color3B& color, std::uint8_t opacity)
        : RichElement(Type::NewLine, tag, color, opacity) {}
};

}  // namespace frond
