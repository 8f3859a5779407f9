/*
 * Factories that allocate the elements of a rich text and hand them out autoreleased. A caller
 * that wants to keep one beyond the current pool must hold its own reference, as RichText does in
 * its element list.
 */
#include "engine/ui/RichElement.h"

#include <new>

#include "engine/scene/Node.h"

namespace frond {

namespace {
template <class T>
T* autoreleased(T* element) {
    // new (std::nothrow) yields null when the element cannot be allocated; that null goes through
    // to create's caller.
    if (element) element->autorelease();
    return element;
}
}  // namespace

RichElementText* RichElementText::create(int tag, const Color3B& color, std::uint8_t opacity, const std::string& text,
                                         const RichTextStyle& style) {
    return autoreleased(new (std::nothrow) RichElementText(tag, color, opacity, text, style));
}

RichElementImage* RichElementImage::create(int tag, const Color3B& color, std::uint8_t opacity, const std::string& name,
                                           bool fromSpriteFrame) {
    return autoreleased(new (std::nothrow) RichElementImage(tag, color, opacity, name, fromSpriteFrame));
}

RichElementCustomNode::RichElementCustomNode(int tag, const Color3B& color, std::uint8_t opacity, Node* node)
    : RichElement(Type::Custom, tag, color, opacity), node_(node) {}

RichElementCustomNode* RichElementCustomNode::create(int tag, const Color3B& color, std::uint8_t opacity, Node* node) {
    // Refusing null here lets RichText::formatText use getCustomNode() without checking it.
    if (!node) return nullptr;
    return autoreleased(new (std::nothrow) RichElementCustomNode(tag, color, opacity, node));
}

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color, std::uint8_t opacity) {
    return autoreleased(new (std::nothrow) RichElementNewLine(tag, color, opacity));
}

}  // namespace frond
