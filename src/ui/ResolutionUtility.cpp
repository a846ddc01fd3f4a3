/*
 * Derives both scales from the device's screen width: at 1600 the drawing scale is 0.5 and the
 * input scale 2, while at 800 they are 1 and the context's own scale.
 */
#include "ui/ResolutionUtility.h"

#include "context/IContext.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace skv::ResolutionUtility {

bool exceedsNonScaledResolution(const IContext& context) {
    return context.platform().device->screenWidth > WIDEST_UNSCALED;
}

double fullHdScale(const IContext& context) {
    return exceedsNonScaledResolution(context) ? WIDEST_UNSCALED / context.platform().device->screenWidth : 1;
}

double getInputTextfieldScale(const IContext& context) {
    return exceedsNonScaledResolution(context) ? 1 / fullHdScale(context) : context.scale();
}

}  // namespace skv::ResolutionUtility
