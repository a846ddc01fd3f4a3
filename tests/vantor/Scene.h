/*
 * Builds small display trees for tests on top of the engine fixture. The quad, sprite and clip
 * helpers go through `add`, which makes the node, places it and hangs it under the given parent,
 * then hands back a counted reference. Textures come from the fixture's engine, so `addClip` is a
 * member while the other helpers are static.
 */
#pragma once

#include <initializer_list>

#include "support/EngineTest.h"
#include "vantor/display/GPUMovieClip.h"
#include "vantor/display/Quad.h"

namespace test {

using platform::Bitmap;
using platform::Pixel;

// An engine, and short ways to put things on it.
class Scene : public EngineTest {
protected:
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t GREEN = 0x00FF00;
    static constexpr std::uint32_t BLUE = 0x0000FF;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;

    template <class Node, class... Args>
    static vantor::Ref<Node> add(vantor::DisplayObject* parent, vantor::Point at, Args... args) {
        auto node = vantor::makeRef<Node>(args...);
        node->setPosition(at);
        parent->addChild(node);
        return node;
    }

    static vantor::Ref<vantor::Quad> addQuad(vantor::DisplayObject* parent, vantor::Rectangle area,
                                             std::uint32_t color = WHITE) {
        // The area's size is cut to whole pixels, while its position keeps its fraction.
        return add<vantor::Quad>(parent, {area.x, area.y}, int(area.width), int(area.height), color);
    }

    static vantor::Ref<vantor::Sprite> addSprite(vantor::DisplayObject* parent, vantor::Point at,
                                                 vantor::VantorTexture* texture) {
        auto sprite = add<vantor::Sprite>(parent, at);
        sprite->setTexture(vantor::makeRef<vantor::Frame>(texture));
        return sprite;
    }

    // 16 by 16: red and green above, blue and white below.
    static Bitmap quarters() {
        Bitmap small(2, 2);
        // The colours fill the 2 by 2 bitmap row by row, so enlarging it to 16 by 16 gives each a
        // block of 8 by 8.
        std::ranges::transform(std::array{RED, GREEN, BLUE, WHITE}, small.editPixels().begin(),
                               [](std::uint32_t color) { return Pixel::fromRgb(color); });
        return small.resized(16, 16);
    }

    // One part, the right half of `quarters`, that moves through the given frames.
    vantor::Ref<vantor::GPUMovieClip> addClip(vantor::DisplayObject* parent, vantor::Point at,
                                              std::initializer_list<vantor::Matrix> frames) {
        const auto holder = add<vantor::GPUMovieClip>(parent, at);
        // The part goes into the holder's `list` instead of through `addChild`; tests reach it as
        // `clip->list[0]`.
        const auto part = holder->list.emplace_back(vantor::makeRef<vantor::GPUMovieClip>());
        holder->baseTexture = part->texture = engine->createTexture(quarters());
        part->uvs = {0.5, 0, 0.5, 1, 0, 0, 1, 1};
        // The assignments inside the call give the part's bitmap scale and its node scale the same
        // values: 8 is half the texture's width of 16, and 16 is its full height.
        part->setScale(part->bitmapScaleX = 8, part->bitmapScaleY = 16);
        for (const vantor::Matrix& matrix : frames) part->addFrameMatrix(matrix);
        return holder;
    }
};

}  // namespace test
