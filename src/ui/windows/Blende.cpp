/*
 * Darkens the screen with translucent black-out quads chosen by the dimmer's type, and keeps the
 * dimmer in its own layer. The static methods hold no pointer to it: current searches the layer
 * each time, and creating and removing both rely on that search.
 */
#include "ui/windows/Blende.h"

#include "enums/DeviceType.h"
#include "ui/Layers.h"
#include "vantor/Vantor.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr double DARKNESS = 0.75;
// The avatar window leaves the street above this in view.
constexpr double AVATAR_CLEAR_HEIGHT = 450;

}  // namespace

Blende::Blende(IContext& context, BlendeType type) : SkelSprite(context), _type(type) {
    // A viewport 1536 wide at scale 2 gives a width of 768.
    const double width = context.viewportWidth() / context.scale();
    const bool onIpod = context.deviceType() == DeviceType::IPOD;
    // On an iPod, FULL_NOT_ON_IPOD and AVATAR add no quad. The empty dimmer still goes into the
    // layer and counts as the current one.
    if (type == BlendeType::FULL || (type == BlendeType::FULL_NOT_ON_IPOD && !onIpod)) {
        darken({0, 0, width, context.viewportHeight() / context.scale()});
    } else if (type == BlendeType::AVATAR && !onIpod) {
        darken({0, AVATAR_CLEAR_HEIGHT, context.bounds().width, context.bounds().height - AVATAR_CLEAR_HEIGHT});
    } else if (type == BlendeType::WINDOW) {
        darkenAroundFloor(width);
    }
}

Quad* Blende::darken(Box box) {
    Quad* quad = add(makeRef<Quad>(cut(box.width), cut(box.height)), {box.x, box.y});
    quad->setAlpha(DARKNESS);
    return quad;
}

// Four bands cover the screen; then the top one lifts by a floor's height.
void Blende::darkenAroundFloor(double screenWidth) {
    constexpr double FLOOR_WINDOW_HEIGHT = 644;
    constexpr double OVERHANG = 20;
    const double height = _context.bounds().height - FLOOR_WINDOW_HEIGHT;
    const double left = _context.offset() + 30;
    const double right = _context.offset() + 25;
    const double sideHeight = height - OVERHANG / 2;

    // With bounds 1024 high, height is 380: the top band runs from -20 to 360, where the bottom
    // band begins.
    Quad* top = darken({left, -OVERHANG, screenWidth - left - right, height});
    darken({0, height - OVERHANG, screenWidth, _context.viewportHeight() - height + 2 * OVERHANG});
    darken({0, 0, left, sideHeight});
    darken({screenWidth - right, 0, right, sideHeight});
    // The band rises by one less than a tile, which opens a gap of that height above the bottom
    // band. The overhang in its starting place lies above the screen.
    _context.engine().tween(top, 0.4, Transitions::EASE_IN_BACK).y(-OVERHANG - IContext::TILE_SIZE + 1);
}

Blende* Blende::current(IContext& context) {
    for (const auto& object : context.layers().layer(LayerId::WINDOW_BLENDE).objects()) {
        if (auto* blende = as<Blende>(object)) return blende;
    }
    return nullptr;
}

void Blende::createBlende(IContext& context, BlendeType type) {
    const Blende* shown = current(context);
    // A dimmer of the same type is kept, so its opening movement does not play again.
    if (context.tutorial || (shown && shown->type() == type)) return;
    removeBlende(context);
    context.layers().addToLayer(makeRef<Blende>(context, type), LayerId::WINDOW_BLENDE);
}

void Blende::removeBlende(IContext& context) {
    context.layers().removeFromLayer(current(context));
}

}  // namespace skv
