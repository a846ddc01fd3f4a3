#pragma once

#include "context/IContext.h"
#include "vantor/Numbers.h"
#include "vantor/display/Quad.h"

namespace skv {

// A dark band across the whole screen, for what plays no part in an expert's training.
inline Ref<Quad> makeBlackout(const IContext& context, double height) {
    auto band = makeRef<Quad>(cut(context.bounds().width), cut(height), 0);
    band->setAlpha(0.6);
    band->setTouchable(false);
    band->setX(-context.offset());
    return band;
}

}  // namespace skv
