#pragma once

#include <vector>

#include "vantor/render/Layer.h"

namespace vantor {

// Draws its sprites in tree order, and clips them by their masks. The stencil is cleared only once a frame, so a
// mask also lets through what an earlier mask of the same depth did.
class DisplayListLayer final : public Layer {
public:
    using Layer::Layer;

    void addBatch(DisplayObject& object) override { collect(object, false); }
    void addMask(Mask& mask) override;
    void turnOffMask(const Mask& mask) override;

private:
    struct Entry {
        DisplayObject* object;
        VantorTexture* texture;
        int maskDepth;
        bool isMask;
    };

    void collect(DisplayObject& object, bool isMask);
    void clearContainer() override;
    void drawChildren() override;
    void fillByteArray() override;

    std::vector<Entry> _displayList;
    // The open masks, outermost first.
    std::vector<const Mask*> _masks;
};

}  // namespace vantor
