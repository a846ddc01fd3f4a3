#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "enums/Prelude.h"
#include "vantor/Geometry.h"

namespace vantor {
class DisplayObject;
}

namespace skv {

class IContext;

// An area of the parent. For a label, a width of 0 never wraps, and a height of 0 hangs the text from the top.
using Box = Rectangle;

enum class Facing { AS_DRAWN, MIRRORED };

// Words to show: the id of a text, or words that are ready as they are. To show a number, pass `concat(number)`.
class Caption {
public:
    Caption(int textId) : _value(textId) {}
    Caption(std::string words) : _value(std::move(words)) {}
    Caption(const char* words) : _value(words) {}

    std::string words(IContext& context) const;

private:
    std::variant<int, std::string> _value;
};

// These go by what is seen of a thing, scaled or mirrored: its picture, which must have loaded, or its children.
void centreIn(DisplayObject& object, Box box);
void centreAcross(DisplayObject& object, double width);
// Flips a thing left to right where it stands.
void mirror(DisplayObject& object);
Box boxOf(const DisplayObject& object);
// The same, on the screen.
Box screenBoxOf(const DisplayObject& object);
// A box given in the thing's own frame, on the screen.
Box toScreen(const DisplayObject& space, const Box& box);
double rightOf(const DisplayObject& object);
double bottomOf(const DisplayObject& object);
// Takes a thing off its parent, if it has one.
void detach(DisplayObject* object);

}  // namespace skv
