#pragma once
// RichLabel: a rich text built from one compact markup string, and access to
// the buttons it made.
//
// Markup: elements separated by "#" (the piece after the last "#" counts too,
// even when empty), numbered from 1 in order; the number is the element's tag.
// Each element is a "|"-separated field list whose field 0 is its type:
//   "0"  line break
//   "1"  text:    1 colour, 2 opacity, 3 font, 4 font size, 5 text
//   "2"  picture: 1 colour, 2 opacity, 3 picture file
//   "3"  button:  1 colour, 2 opacity, 3 font, 4 font size, 5 title
//   "4"  character map: 1 colour, 2 opacity, 3 scale in percent, 4 map picture,
//        5 cell width, 6 cell height, 7 first character, 8 text
// Any other type is skipped. Missing trailing fields count as empty, and empty
// fields take the defaults of the field readers below. See docs/dialogs.md.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/RichText.h"

namespace frond {
class ControlButton;
}

class RichLabel : public frond::RichText {
public:
    static RichLabel* create(const std::string& markup);

    // Appends one rich element per markup element and lays them out.
    void format(const std::string& markup);

    int getButtonNum() const { return static_cast<int>(buttons_.size()); }
    // The index-th button (1-based, markup order), or null.
    frond::ControlButton* getButton(int index) const;
    // For 1 ≤ index ≤ getButtonNum(): binds `handler` of `target` to those events of
    // the index-th button and gives the button the tag `index`. Other indexes: nothing.
    void setButtonEvent(int index, frond::Ref* target, frond::ControlHandler handler, frond::ControlEvent event);
    void setButtonEvent(int index, frond::Ref* target, frond::ControlHandler handler,
                        std::initializer_list<frond::ControlEvent> events);

    // Appends the pieces of `text` between separators, the piece after the last one
    // included (empty pieces too). An empty separator appends nothing.
    static void splitString(const std::string& text, const std::string& separator, std::vector<std::string>& out);

    // Field readers: fields[index] with the default for an empty or missing field.
    // "r,g,b", each kept to its low 8 bits; default white.
    static frond::Color3B getColor(const std::vector<std::string>& fields, std::size_t index);
    // Kept to its low 8 bits; default 255.
    static std::uint8_t getOpacity(const std::vector<std::string>& fields, std::size_t index);
    // Default 14 (also for a size of 0 or less).
    static float getFontSize(const std::vector<std::string>& fields, std::size_t index);
    // Default "" (the engine's default font).
    static std::string getFont(const std::vector<std::string>& fields, std::size_t index);
    // Percent divided by 100; default 1.
    static float getScale(const std::vector<std::string>& fields, std::size_t index);
    // Default 0.
    static int getCharMapWidthOrHeight(const std::vector<std::string>& fields, std::size_t index);

protected:
    RichLabel() = default;

private:
    void addElement(const std::vector<std::string>& fields, int tag);

    std::vector<frond::ControlButton*> buttons_;  // not owned: the rich elements hold them
};
