/*
 * Builds a quad over the shared mask texture and hands it to the layer as a mask, not as a batch.
 */
#include "vantor/display/Mask.h"

#include "vantor/render/ColorManager.h"
#include "vantor/render/Layer.h"

namespace vantor {

Mask::Mask(double width, double height) {
    _frame = makeRef<Frame>(ColorManager::getMask());
    _frame->setWidth(width);
    _frame->setHeight(height);
}

void Mask::render(Layer& layer) {
    if (_visible && _alpha > 0 && _frame) layer.addMask(*this);
}

}  // namespace vantor
