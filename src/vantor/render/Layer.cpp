/*
 * Draws a tree of sprites in three stages: a walk in which the children reach addBatch, a pass
 * that brings their quads into drawing order in the renderer's vertex stream, and an upload
 * followed by the draw calls. Quads are ordered by render index, then by when their texture first
 * turned up within that index. The layer works on the stretch of the stream from `_streamStart`
 * on, and its draw calls count from there. Quads written during the walk are reused unless an
 * event handler ran meanwhile.
 */
#include "vantor/render/Layer.h"

#include <algorithm>

#include "vantor/display/Frame.h"

namespace vantor {

Layer::Layer(BlendType blend, Renderer& renderer) : _renderer(&renderer), _blendType(blend) {}

DisplayObject* Layer::hitTest(double x, double y, bool onlyHighlighted) {
    return _hitTest ? _hitTest(x, y, onlyHighlighted) : DisplayObject::hitTest(x, y, onlyHighlighted);
}

void Layer::draw() {
    if (!visible()) return;
    clearContainer();
    // Only a handler can change an object between its collection and the end of the walk: the clip that ends its
    // cycle calls them from here.
    const std::uint64_t deliveries = EventDispatcher::deliveries();
    VertexStream& stream = _renderer->vertexStream();
    _streamStart = stream.position();
    drawChildren();
    // Compared before fillByteArray, which decides by it whether the quads from the walk still
    // hold.
    _changedSinceCollected = EventDispatcher::deliveries() != deliveries;

    _drawCalls.clear();
    fillByteArray();

    platform::Gpu* gpu = _renderer->getGpuContext();
    // Only this layer's stretch of the stream is uploaded. Without a context the walk has still
    // been made, but nothing is drawn.
    if (!_drawCalls.empty() && gpu && _buffers.upload(*gpu, stream.from(_streamStart))) renderDrawCalls();
}

void Layer::clearContainer() {
    // Only the counts go back to zero. What the buckets hold is stale until addBatch takes them
    // into use again and clears them.
    for (Rank& rank : _ranks) rank.used = 0;
    _last.reset();
}

// With five children, if the last one's handler leaves only two, i becomes min(4, 2) = 2 and the
// walk goes on with child 1.
void Layer::drawChildren() {
    // A clip that ends its cycle calls handlers from here, and they may take children away.
    for (std::size_t i = _children.size(); i > 0; i = std::min(i - 1, _children.size())) {
        _children[i - 1]->render(*this);
    }
}

Layer::Rank& Layer::rank(int renderIndex) {
    // The ranks stay sorted, since fillByteArray draws them in the order they lie in. An insertion
    // shifts later ranks and so outdates the position in `_last`, which addBatch sets again right
    // after.
    const auto found = std::ranges::lower_bound(_ranks, renderIndex, {}, &Rank::renderIndex);
    if (found != _ranks.end() && found->renderIndex == renderIndex) return *found;
    return *_ranks.insert(found, Rank{renderIndex});
}

void Layer::addBatch(DisplayObject& object) {
    const int renderIndex = object.renderIndex();
    // A negative render index keeps the object out of the drawing altogether.
    if (renderIndex < 0) return;
    VantorTexture* texture = object.frame()->texture();
    if (_last && _last->renderIndex == renderIndex && _last->texture == texture) {
        collect(_ranks[_last->rank].buckets[_last->bucket], object);
        return;
    }

    Rank& found = rank(renderIndex);
    std::size_t i = 0;
    while (i < found.used && found.buckets[i].texture != texture) ++i;
    if (i == found.used) {
        // A bucket left over from an earlier walk is reused if there is one. With two in use out
        // of two, a third is appended; with two out of three, the third is taken as it is and
        // reset below.
        if (found.used++ == found.buckets.size()) found.buckets.emplace_back();
        found.buckets[i].texture = texture;
        found.buckets[i].objects.clear();
        found.buckets[i].quads.rewind();
        // `_last` is empty only until the first object of the walk has been collected, so exactly
        // one bucket is written in place.
        found.buckets[i].inPlace = !_last;
    }
    collect(found.buckets[i], object);
    _last = LastBucket{renderIndex, texture, std::size_t(&found - _ranks.data()), i};
}

// The quad is written while the walk holds the object anyway, which spares a second pass over every object.
void Layer::collect(Bucket& bucket, DisplayObject& object) {
    bucket.objects.push_back(&object);
    object.writeToByteArray(bucket.inPlace ? _renderer->vertexStream() : bucket.quads);
}

void Layer::fillByteArray() {
    VertexStream& stream = _renderer->vertexStream();
    if (_changedSinceCollected) {
        // Drops the quads written in place and writes every object afresh, in the same bucket
        // order. The copies in the other buckets are ignored.
        stream.rewind(_streamStart);
        for (const Rank& rank : _ranks) {
            for (const Bucket& bucket : std::span(rank.buckets).first(rank.used)) {
                for (DisplayObject* object : bucket.objects) writeQuad(*object, bucket.texture);
            }
        }
        return;
    }

    // The buckets that draw before the one written in place go in front of it, so that its quads move at most once.
    const std::size_t inPlaceQuads = stream.position() - _streamStart;
    // Say the order is A with 3 quads, B in place with 5, and C with 2. Then B lies at 0 to 4, and
    // 3 quads are inserted before it. B moves to 3 to 7, A is copied to 0 to 2, and C is appended
    // at 8 and 9.
    std::size_t aheadQuads = 0;
    for (const Rank& rank : _ranks) {
        const auto buckets = std::span(rank.buckets).first(rank.used);
        const auto inPlace = std::ranges::find_if(buckets, &Bucket::inPlace);
        for (const Bucket& bucket : buckets.first(std::size_t(inPlace - buckets.begin()))) {
            aheadQuads += bucket.quads.position();
        }
        if (inPlace != buckets.end()) break;
    }
    std::span<QuadVertices> room = stream.insert(_streamStart, aheadQuads);

    std::size_t start = _streamStart;
    for (const Rank& rank : _ranks) {
        for (const Bucket& bucket : std::span(rank.buckets).first(rank.used)) {
            const std::size_t quads = bucket.inPlace ? inPlaceQuads : bucket.quads.position();
            // The room is exactly as large as the buckets ahead need, so once it is used up, what
            // remains belongs behind the quads in place. A bucket ahead without quads appends
            // nothing.
            if (!bucket.inPlace && room.empty()) {
                stream.append(bucket.quads.from(0));
            } else if (!bucket.inPlace) {
                std::ranges::copy(bucket.quads.from(0), room.begin());
                room = room.subspan(quads);
            }
            addDrawCalls(start, start + quads, bucket.texture);
            start += quads;
        }
    }
}

void Layer::writeQuad(DisplayObject& object, VantorTexture* texture, int maskDepth, bool isMask) {
    VertexStream& stream = _renderer->vertexStream();
    const std::size_t start = stream.position();
    object.writeToByteArray(stream);
    // A handler may have hidden or destroyed the object since it was collected.
    if (stream.position() != start) addDrawCall(start, texture, maskDepth, isMask);
}

void Layer::addDrawCall(std::size_t start, VantorTexture* texture, int maskDepth, bool isMask) {
    VertexStream& stream = _renderer->vertexStream();
    // Alpha is the first colour byte, and the first corner speaks for the whole quad.
    const bool translucent = stream.from(start).front().front().color.front() < 255;
    // A quad joins the last call only if texture, translucency and mask depth all agree. A mask
    // gets a call of its own, because it is drawn with another stencil mode than the sprites.
    if (!_drawCalls.empty() && !isMask) {
        DrawCall& last = _drawCalls.back();
        if (last.texture == texture && last.translucent == translucent && last.maskDepth == maskDepth && !last.isMask) {
            ++last.quads;
            return;
        }
    }
    // The vertex buffer holds this layer's quads alone: with the layer starting at 30, a quad at
    // 40 in the stream is number 10.
    _drawCalls.push_back({texture, translucent, maskDepth, isMask, static_cast<int>(start - _streamStart), 1});
}

void Layer::addDrawCalls(std::size_t start, std::size_t end, VantorTexture* texture) {
    const auto quads = _renderer->vertexStream().from(start).first(end - start);
    const auto translucent = [](const QuadVertices& quad) { return quad.front().color.front() < 255; };
    std::size_t run = 0;
    // Goes one step past the last quad to close the final run. Alphas 255, 255, 128 give a run of
    // two and a run of one. addDrawCall counts the first quad of a run, so the first run adds 2 -
    // 0 - 1 = 1 more.
    for (std::size_t quad = 1; quad <= quads.size(); ++quad) {
        if (quad < quads.size() && translucent(quads[quad]) == translucent(quads[run])) continue;
        addDrawCall(start + run, texture);
        _drawCalls.back().quads += static_cast<int>(quad - run - 1);
        run = quad;
    }
}

void Layer::renderDrawCalls() {
    Renderer& renderer = *_renderer;
    renderer.setBlendType(_blendType);
    bool bound = false;
    for (const DrawCall& call : _drawCalls) {
        const bool switched = renderer.changeState(_program, call.texture->compressed(), call.translucent);
        // A change of program unbinds the vertex slots. The first call binds in any case, since
        // the same program may still hold another layer's buffers.
        if (switched || !bound) _buffers.bind(*renderer.getGpuContext());
        bound = true;

        if (call.isMask) {
            renderer.setMask(call.maskDepth);
        } else if (call.maskDepth > 0) {
            renderer.endMask(call.maskDepth);
        } else {
            renderer.turnOffMask();
        }
        if (renderer.setTexture(*call.texture)) _buffers.draw(renderer, call.firstQuad, call.quads);
    }
    // The stencil mode outlasts the layer, so it is switched off for whatever is drawn next.
    renderer.turnOffMask();
}

}  // namespace vantor
