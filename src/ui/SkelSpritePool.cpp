/*
 * Fills the ring with clones of one model picture at the first request, then hands them out in
 * turn, wrapping after the last.
 */
#include "ui/SkelSpritePool.h"

#include "assets/IImageManager.h"

namespace skv {

Ref<SkelSprite> SkelSpritePool::getObject() {
    if (_objects.empty()) {
        const Ref<SkelSprite> model = _context.imageManager().getSprite(_assetName);
        for (int i = 0; i < _maxPoolSize; ++i) _objects.push_back(model->clone());
    }
    return _objects.at(std::exchange(_currentIndex, (_currentIndex + 1) % _maxPoolSize));
}

}  // namespace skv
