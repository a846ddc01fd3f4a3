#pragma once

namespace skv {

class IContext;

// What windows and text inputs need to know about screens too wide to be drawn pixel for pixel.
namespace ResolutionUtility {

inline constexpr double WIDEST_UNSCALED = 800;

bool exceedsNonScaledResolution(const IContext& context);
// Drawn pixels per screen pixel: below 1 on such a screen, else 1.
double fullHdScale(const IContext& context);
// Screen pixels per design unit.
double getInputTextfieldScale(const IContext& context);

}  // namespace ResolutionUtility
}  // namespace skv
