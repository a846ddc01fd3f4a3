#pragma once

#include "platform/Geometry.h"

namespace vantor {

using platform::Matrix;
using platform::Point;
using platform::Rectangle;

}  // namespace vantor
