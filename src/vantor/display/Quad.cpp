/*
 * Covers a frame of the given size with the shared texture of its colour.
 */
#include "vantor/display/Quad.h"

#include "vantor/render/ColorManager.h"

namespace vantor {

Quad::Quad(int width, int height, std::uint32_t color) {
    _frame = makeRef<Frame>(ColorManager::getColor(color));
    _frame->setWidth(width);
    _frame->setHeight(height);
}

}  // namespace vantor
