#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "vantor/display/DisplayObject.h"
#include "vantor/render/BlendType.h"
#include "vantor/render/LayerType.h"
#include "vantor/render/QuadBuffers.h"
#include "vantor/render/Renderer.h"

namespace vantor {

class GPUMovieClip;

// A root from which drawing and hit testing start. Its ancestors lend it their position, scale and alpha, but not
// their visibility. This kind (FAST) sorts its sprites by render index and then by texture, and culls nothing.
class Layer : public DisplayObject {
public:
    using HitTest = std::function<DisplayObject*(double x, double y, bool onlyHighlighted)>;

    Layer(BlendType blend, Renderer& renderer);

    DisplayObject* hitTest(double x, double y, bool onlyHighlighted = false) override;
    // Replaces the walk over the tree; null brings it back.
    void setHitTest(HitTest hitTest) { _hitTest = std::move(hitTest); }

    virtual void setStandardMode() { _program = Renderer::STANDARD; }
    virtual void setLinearMode() { _program = Renderer::LINEAR; }
    virtual void setTutorialMode() { _program = Renderer::COLOR; }

    virtual void draw();

    // For `render`: each sprite or cut-out clip to draw, and each mask before and after the subtree that it clips.
    virtual void addBatch(DisplayObject& object);
    virtual void addClip(GPUMovieClip&) {}
    virtual void addMask(Mask&) {}
    virtual void turnOffMask(const Mask&) {}

protected:
    // Quads in a row that one call can draw.
    struct DrawCall {
        VantorTexture* texture;
        bool translucent;
        // How many masks clip the quads.
        int maskDepth;
        bool isMask;
        int firstQuad;
        int quads;
    };

    virtual void clearContainer();
    // From the last child to the first.
    virtual void drawChildren();
    virtual void fillByteArray();
    void writeQuad(DisplayObject& object, VantorTexture* texture, int maskDepth = 0, bool isMask = false);
    // Counts the quad that was appended to the stream at `start` into the draw calls.
    void addDrawCall(std::size_t start, VantorTexture* texture, int maskDepth = 0, bool isMask = false);
    // Counts the quads of one texture in [start, end) of the stream, unmasked.
    void addDrawCalls(std::size_t start, std::size_t end, VantorTexture* texture);

    const Ref<Renderer> _renderer;
    Renderer::State _program = Renderer::STANDARD;

private:
    struct Bucket {
        VantorTexture* texture = nullptr;
        std::vector<DisplayObject*> objects;
        // The objects' quads, written as they were collected.
        VertexStream quads{BUCKET_QUADS};
        // The first bucket of a walk writes its quads straight into the renderer's stream, where they mostly stay:
        // in a layer of one texture and one render index it is the only one.
        bool inPlace = false;
    };

    static constexpr std::size_t BUCKET_QUADS = 16;

    // The buckets of one render index. Those past `used` are kept for their memory.
    struct Rank {
        int renderIndex = 0;
        std::size_t used = 0;
        std::vector<Bucket> buckets;
    };

    // Where the object collected last went. Neighbours in the tree mostly go to the same bucket.
    struct LastBucket {
        int renderIndex;
        VantorTexture* texture;
        std::size_t rank;
        std::size_t bucket;
    };

    Rank& rank(int renderIndex);
    void collect(Bucket& bucket, DisplayObject& object);
    void renderDrawCalls();

    BlendType _blendType;
    HitTest _hitTest;
    std::vector<Rank> _ranks;
    std::optional<LastBucket> _last;
    std::vector<DrawCall> _drawCalls;
    std::size_t _streamStart = 0;
    // Whether a handler ran while the objects were collected, so that their quads must be written again.
    bool _changedSinceCollected = false;
    QuadBuffers _buffers;
};

}  // namespace vantor
