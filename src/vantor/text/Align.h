/*
 * Declares the horizontal and vertical alignment choices as separate scoped enums.
 */
#pragma once

namespace vantor {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

}  // namespace vantor
