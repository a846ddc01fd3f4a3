/*
 * Plain values that each describe one pointer or key event, with no behaviour of their own.
 */
#pragma once

namespace platform {

enum class PointerKind { MOUSE, TOUCH };
enum class PointerAction { DOWN, MOVE, UP };

// The position is in stage pixels.
struct PointerEvent {
    PointerAction action = PointerAction::MOVE;
    double x = 0;
    double y = 0;
    PointerKind kind = PointerKind::MOUSE;
    int touchId = 0;
};

enum class Key { BACK, ENTER, BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, SELECT_ALL };

// Left at its defaults, this is a press of BACK.
struct KeyEvent {
    Key key = Key::BACK;
    bool down = true;
};

}  // namespace platform
