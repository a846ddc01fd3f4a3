#pragma once

#include "context/IContext.h"
#include "vantor/Geometry.h"

// The measures of the menu windows that fill the screen.
namespace skv::FullPage {

inline constexpr double HEIGHT = 955;
inline constexpr double X = 3;
inline constexpr Point ACCOUNT_BUTTON{120, 795};

inline double y(const IContext& context) {
    constexpr double DESIGN_HEIGHT = 960;
    return context.bounds().height - DESIGN_HEIGHT;
}

}  // namespace skv::FullPage
