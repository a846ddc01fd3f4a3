#pragma once

#include "core/Image.h"

#include <span>
#include <string>
#include <vector>

namespace tools {

constexpr int ATLAS_SIDE = 2048;

struct AtlasItem {
    int width = 0;
    int height = 0;
    // Must touch the top edge of its page.
    bool atTop = false;
};

struct AtlasPage {
    struct Place {
        std::size_t item = 0;
        Box box;
    };
    // Powers of two.
    int width = 1;
    int height = 1;
    std::vector<Place> places;

    // The page's pixels, given every item's. Edges are repeated outwards, so that a stretched frame never shows a
    // neighbour.
    Image compose(std::span<const Image> images) const;
    // The description of a big atlas, given every item's frame name without ".png".
    std::string toJson(std::span<const std::string> frameNames) const;
};

// Spreads the items over pages of at most side x side, tallest first, each page as small as it can be.
std::vector<AtlasPage> packAtlas(std::span<const AtlasItem> items, int side = ATLAS_SIDE);

// How the frames of a page meet its edges. Where the page is drawn from with its texture repeating, a sample a hair
// outside a frame on an edge reads the far side of the page; frames kept clear of the edges have their own edge
// pixels repeated there instead.
enum class PageEdges { SHARED, CLEAR };

// Packs images that must share one small page; the places are in the images' order.
AtlasPage packSinglePage(std::span<const Image> images, PageEdges edges = PageEdges::SHARED);

// ` x y width height`, as XML attributes.
std::string boxAttributes(const Box& box);
// `<dimension x y width height/>`
std::string dimensionXml(const Box& box);

}  // namespace tools
