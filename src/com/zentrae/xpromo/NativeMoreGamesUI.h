/*
 * Wraps a library screen in a C++ object that forwards drawing, state, properties and input by
 * name, from the opening in the constructor to Destroy.
 */
#pragma once

#include "com/zentrae/NativeObject.h"

namespace skv::zentrae {

// A screen that the library draws. The input calls answer whether the library took the input.
class NativeMoreGamesUI : public NativeObject {
public:
    // A derived class passes its own contextType and leaves the opening to this constructor, as
    // NativeGathery does.
    NativeMoreGamesUI(ExtensionContext& contexts, const ScriptValue& handle,
                      const std::string& contextType = "xpromo::IMoreGamesUI")
        : NativeObject(contexts) {
        open(contextType, handle);
    }

    NATIVE_CALL(int, Render);
    // The end states are 0 and 100 in XPromo.h, so a value such as 40 means that the screen is
    // still moving.
    NATIVE_CALL(int, GetState);
    NATIVE_CALL(bool, SetState, int state);
    NATIVE_CALL(Text, GetProperty, Text key);
    NATIVE_CALL(bool, SetProperty, Text key, Text value);
    NATIVE_CALL(bool, OnPointerPressed, int x, int y);
    NATIVE_CALL(bool, OnPointerReleased, int x, int y);
    NATIVE_CALL(bool, OnPointerMoved, int x, int y);
    // The wheel's movement comes before the pointer's position. All four are ints, so the compiler
    // accepts a wrong order.
    NATIVE_CALL(bool, OnPointerWheel, int dx, int dy, int x, int y);
    NATIVE_CALL(bool, OnKeyPressed, int keyCode);
    NATIVE_CALL(bool, OnKeyReleased, int keyCode);
    NATIVE_CALL(bool, OnChar, unsigned charCode);

    void Destroy() {
        // The call goes first because it travels through the context that close gives up.
        call("Destroy");
        close();
    }
};

using IMoreGamesUI = NativeMoreGamesUI;

}  // namespace skv::zentrae
