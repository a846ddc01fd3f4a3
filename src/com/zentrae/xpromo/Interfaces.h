/*
 * Declares the drawing structs and the callback interfaces through which the library reaches the
 * game. An implementation overrides the pure virtual methods, and expose presents them to the
 * library under their names. XPromo passes such objects along when it creates a screen or
 * dispatches offer and store events.
 */
#pragma once

#include "com/zentrae/Marshal.h"

// What the game's side implements and the cross-promotion library calls.
namespace skv::zentrae {

struct DrawMatrix {
    static DrawMatrix from(const ScriptObject& object);

    // The defaults form the identity matrix, with a and d at 1 and the rest at 0, so an untouched
    // matrix leaves points where they are.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

struct SourceRect {
    static SourceRect from(const ScriptObject& object);

    double x = 0, y = 0, width = 0, height = 0;
};

class IGraphicsDevice : public Exposed {
public:
    virtual int GetViewportWidth() = 0;
    virtual int GetViewportHeight() = 0;
    virtual double GetScaleFactor() = 0;
    // The device chooses what the returned value holds; the drawing calls and DestroyImage take an
    // image in the same untyped form.
    virtual ScriptValue CreateImage(const ScriptValue& bitmap) = 0;
    virtual void DestroyImage(const ScriptValue& image) = 0;
    // Without an image, fills with the colour (0xAARRGGBB).
    virtual void DrawImage(const ScriptValue& image, const DrawMatrix& matrix, const SourceRect& source,
                           unsigned colour) = 0;
    virtual void DrawBatch(const ByteBlock& batch, const ScriptValue& image) = 0;

    ScriptValue expose();
};

class IEventHandler : public Exposed {
public:
    virtual void OnButtonPressed(const Text& button) = 0;

    ScriptValue expose();
};

class IOfferHandler : public Exposed {
public:
    virtual void OnOfferTouched(const Text& offerID, const Text& data) = 0;
    virtual void OnOfferShown(const Text& offerID, const Text& data) = 0;
    virtual void OnOfferClosed(const Text& offerID, const Text& data) = 0;
    // Carries no data, unlike the other three events.
    virtual void OnOfferFailed(const Text& offerID) = 0;

    ScriptValue expose();
};

class IStoreHandler : public Exposed {
public:
    virtual void OnRequestFinished(const ScriptValue& request) = 0;

    ScriptValue expose();
};

}  // namespace skv::zentrae
