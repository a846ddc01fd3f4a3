/*
 * Translates between script objects and C++ for the calls that the library makes into the game.
 * The from functions read named members into the drawing structs, and the expose functions build
 * an object whose members are the interface's methods. Both sides meet through strings, so the
 * compiler catches no mismatch in a name.
 */
#include "com/zentrae/xpromo/Interfaces.h"

namespace skv::zentrae {

DrawMatrix DrawMatrix::from(const ScriptObject& object) {
    // The list fills the struct by position and has to keep the field order of DrawMatrix. All six
    // are doubles, so a swapped pair would compile and distort the drawing.
    return {Converted{object.get("a")}, Converted{object.get("b")},  Converted{object.get("c")},
            Converted{object.get("d")}, Converted{object.get("tx")}, Converted{object.get("ty")}};
}

SourceRect SourceRect::from(const ScriptObject& object) {
    return {Converted{object.get("x")}, Converted{object.get("y")}, Converted{object.get("width")},
            Converted{object.get("height")}};
}

ScriptValue IGraphicsDevice::expose() {
    // The pointers name virtual methods, so a call through them lands in the implementing class. A
    // method added to the interface is missing from the exposed object until it has an entry here.
    return ScriptObject{.members = {
                            {"GetViewportWidth", method(&IGraphicsDevice::GetViewportWidth)},
                            {"GetViewportHeight", method(&IGraphicsDevice::GetViewportHeight)},
                            {"GetScaleFactor", method(&IGraphicsDevice::GetScaleFactor)},
                            {"CreateImage", method(&IGraphicsDevice::CreateImage)},
                            {"DestroyImage", method(&IGraphicsDevice::DestroyImage)},
                            {"DrawImage", method(&IGraphicsDevice::DrawImage)},
                            {"DrawBatch", method(&IGraphicsDevice::DrawBatch)},
                        }};
}

ScriptValue IEventHandler::expose() {
    return ScriptObject{.members = {
                            {"OnButtonPressed", method(&IEventHandler::OnButtonPressed)},
                        }};
}

ScriptValue IOfferHandler::expose() {
    return ScriptObject{.members = {
                            {"OnOfferTouched", method(&IOfferHandler::OnOfferTouched)},
                            {"OnOfferShown", method(&IOfferHandler::OnOfferShown)},
                            {"OnOfferClosed", method(&IOfferHandler::OnOfferClosed)},
                            {"OnOfferFailed", method(&IOfferHandler::OnOfferFailed)},
                        }};
}

ScriptValue IStoreHandler::expose() {
    return ScriptObject{.members = {
                            {"OnRequestFinished", method(&IStoreHandler::OnRequestFinished)},
                        }};
}

}  // namespace skv::zentrae
