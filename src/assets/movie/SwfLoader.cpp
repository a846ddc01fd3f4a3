/*
 * Hands out holders at once and fills them when the movie has been read. Until load sets _source,
 * getSprite queues its holders; afterwards it fills them on the spot and sends no event. Both ways
 * lead through fill, which draws one texture for each class name and shares it among all holders.
 */
#include "assets/movie/SwfLoader.h"

#include <utility>

#include "context/IContext.h"
#include "events/SkelEvents.h"
#include "platform/Loop.h"
#include "ui/SkelSprite.h"
#include "vantor/Vantor.h"

namespace skv {

SwfLoader::SwfLoader(std::string_view path, IContext& context) : _context(context), _rasteriser(context.platform()) {
    context.loop().post(weakCall(this, &SwfLoader::load, std::string(path)));
}

void SwfLoader::load(const std::string& path) {
    const std::vector<std::string> parts = platform::split(path, "/");
    const auto movie = Movie::load(_context.platform(), path);
    // The whole path locates the file, and its third part is also the symbol's name: "a/b/c" looks
    // for c in the file a/b/c. With fewer parts _source stays empty.
    if (movie && parts.size() > 2) _source = movie->symbol(parts[2]);
    if (!_source) return;
    // The queue is emptied before any listener runs. Holders are served newest first, each one
    // filled before its event goes out.
    const auto waiting = std::exchange(_waitingQueue, {});
    for (auto holder = waiting.rbegin(); holder != waiting.rend(); ++holder) {
        fill(**holder);
        (*holder)->dispatch(SkelEvents::IMAGE_LOADED);
    }
}

Ref<DisplayObject> SwfLoader::getSprite() {
    const auto holder = makeRef<DisplayObject>();
    if (_source) {
        fill(*holder);
    } else {
        _waitingQueue.push_back(holder);
    }
    return holder;
}

void SwfLoader::fill(DisplayObject& holder) {
    for (const Movie::Child& child : _source->childrenAt(0)) {
        const Rectangle box = _rasteriser.bounds(child.pictures, child.matrix);
        // Children without any extent, such as those whose pictures are all missing at one spot,
        // get neither a sprite nor a texture.
        if (box.width == 0 || box.height == 0 || (box.width == 1 && box.height == 1)) continue;
        Ref<VantorTexture>& texture = _textures[child.className];
        if (!texture) {
            texture =
                _context.engine().createTexture(_rasteriser.draw(child.pictures, cut(box.width), cut(box.height)));
        }
        const auto sprite = makeRef<SkelSprite>(_context);
        sprite->setPosition(child.matrix.tx, child.matrix.ty);
        sprite->setBitmap(makeRef<Frame>(texture));
        holder.addChild(sprite);
    }
}

}  // namespace skv
