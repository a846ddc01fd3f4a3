#include "core/Atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace tools {

namespace {

// One repeated edge pixel for each of two neighbours.
constexpr int GAP = 2;

bool holds(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The empty space of a page, as every largest empty rectangle in it; they may overlap. Each item takes its size and a
// gap to the right and below, and the page has room for one gap beyond its edges, so that no gap is spent there.
// A border, where there is one, keeps every item that far inside the page's edges.
class FreeSpace {
public:
    FreeSpace(int width, int height, int border)
        : _free{{border, border, width - 2 * border + GAP, height - 2 * border + GAP}} {}

    // The place that leaves the least on its shorter side, for an item that fits.
    std::optional<Box> find(const AtlasItem& item) const {
        std::optional<Box> best;
        std::tuple<int, int, int, int> bestScore;
        for (const Box& space : _free) {
            const int spareX = space.width - item.width - GAP;
            const int spareY = space.height - item.height - GAP;
            if (spareX < 0 || spareY < 0 || (item.atTop && space.y != 0)) continue;
            const auto score = std::tuple(std::min(spareX, spareY), std::max(spareX, spareY), space.y, space.x);
            if (!best || score < bestScore) {
                best = Box{space.x, space.y, item.width, item.height};
                bestScore = score;
            }
        }
        return best;
    }

    void take(const Box& item) {
        const Box used{item.x, item.y, item.width + GAP, item.height + GAP};
        std::vector<Box> kept;
        for (const Box& space : _free) {
            if (!overlap(space, used)) {
                kept.push_back(space);
                continue;
            }
            const int right = space.x + space.width;
            const int bottom = space.y + space.height;
            if (used.x > space.x) kept.push_back({space.x, space.y, used.x - space.x, space.height});
            if (used.x + used.width < right) {
                kept.push_back({used.x + used.width, space.y, right - used.x - used.width, space.height});
            }
            if (used.y > space.y) kept.push_back({space.x, space.y, space.width, used.y - space.y});
            if (used.y + used.height < bottom) {
                kept.push_back({space.x, used.y + used.height, space.width, bottom - used.y - used.height});
            }
        }
        _free.clear();
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const auto within = [&](std::size_t j) {
                return j != i && holds(kept[j], kept[i]) && (!holds(kept[i], kept[j]) || j < i);
            };
            bool contained = false;
            for (std::size_t j = 0; j < kept.size() && !contained; ++j) contained = within(j);
            if (!contained) _free.push_back(kept[i]);
        }
    }

private:
    std::vector<Box> _free;
};

// A page of at most the given size, with as many of the items as it holds, in their order; and the items left over.
std::pair<AtlasPage, std::vector<std::size_t>> fill(std::span<const AtlasItem> items,
                                                    std::span<const std::size_t> order, int width, int height,
                                                    int border = 0) {
    AtlasPage page;
    std::vector<std::size_t> rest;
    FreeSpace space(width, height, border);
    for (const std::size_t index : order) {
        const std::optional<Box> box = space.find(items[index]);
        if (!box) {
            rest.push_back(index);
            continue;
        }
        space.take(*box);
        page.places.push_back({index, *box});
        page.width = std::max(page.width, powerOfTwo(box->x + box->width + border));
        page.height = std::max(page.height, powerOfTwo(box->y + box->height + border));
    }
    return {page, rest};
}

int area(const AtlasPage& page) {
    return page.width * page.height;
}

// The smallest page that holds all the items, if one of at most side x side does.
std::optional<AtlasPage> smallestPage(std::span<const AtlasItem> items, std::span<const std::size_t> order, int side,
                                      int border = 0) {
    std::vector<std::pair<int, int>> sizes;
    for (int width = 1; width <= side; width *= 2) {
        for (int height = 1; height <= side; height *= 2) sizes.emplace_back(width, height);
    }
    std::ranges::sort(sizes, [](auto a, auto b) {
        return std::tuple(a.first * a.second, std::max(a.first, a.second), a.first) <
               std::tuple(b.first * b.second, std::max(b.first, b.second), b.first);
    });
    const long needed = std::accumulate(order.begin(), order.end(), 0L, [&](long sum, std::size_t index) {
        return sum + long{items[index].width + GAP} * (items[index].height + GAP);
    });
    for (const auto& [width, height] : sizes) {
        if (long{width - 2 * border + GAP} * (height - 2 * border + GAP) < needed) continue;
        if (auto [page, rest] = fill(items, order, width, height, border); rest.empty()) return page;
    }
    return std::nullopt;
}

// Fills whole pages while the items need more than one. The rest goes on the smallest page that holds it, or on a
// page of half that size and whatever the items left over need, when those two come to less.
std::vector<AtlasPage> packOrdered(std::span<const AtlasItem> items, std::span<const std::size_t> order, int side) {
    if (order.empty()) return {};
    const std::optional<AtlasPage> whole = smallestPage(items, order, side);
    if (!whole) {
        auto [page, rest] = fill(items, order, side, side);
        if (page.places.empty()) throw std::runtime_error("an item is larger than a page");
        std::vector<AtlasPage> pages = {page};
        std::ranges::move(packOrdered(items, rest, side), std::back_inserter(pages));
        return pages;
    }
    std::vector<AtlasPage> best = {*whole};
    int bestArea = area(*whole);
    for (const auto& [width, height] :
         {std::pair(whole->width / 2, whole->height), std::pair(whole->width, whole->height / 2)}) {
        if (width < 1 || height < 1) continue;
        auto [page, rest] = fill(items, order, width, height);
        if (page.places.empty()) continue;
        std::vector<AtlasPage> split = {page};
        std::ranges::move(packOrdered(items, rest, side), std::back_inserter(split));
        const int splitArea = std::accumulate(split.begin(), split.end(), 0,
                                              [](int sum, const AtlasPage& part) { return sum + area(part); });
        if (splitArea < bestArea) {
            best = std::move(split);
            bestArea = splitArea;
        }
    }
    return best;
}

// Items that must touch the top go first, then the tallest and widest.
std::vector<std::size_t> packingOrder(std::span<const AtlasItem> items) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return std::tuple(!items[a].atTop, -items[a].height, -items[a].width, a) <
               std::tuple(!items[b].atTop, -items[b].height, -items[b].width, b);
    });
    return order;
}

}  // namespace

std::vector<AtlasPage> packAtlas(std::span<const AtlasItem> items, int side) {
    return packOrdered(items, packingOrder(items), side);
}

AtlasPage packSinglePage(std::span<const Image> images, PageEdges edges) {
    std::vector<AtlasItem> items;
    for (const Image& image : images) {
        items.push_back({image.width(), image.height()});
    }
    // One pixel for the repeated edge.
    const int border = edges == PageEdges::CLEAR ? 1 : 0;
    std::optional<AtlasPage> page = smallestPage(items, packingOrder(items), ATLAS_SIDE, border);
    if (!page) throw std::runtime_error("the frames do not fit one page");
    std::ranges::sort(page->places, [](auto& a, auto& b) { return a.item < b.item; });
    return *page;
}

Image AtlasPage::compose(std::span<const Image> images) const {
    Image page(width, height);
    for (const auto& [item, box] : places) {
        for (int y = std::max(0, box.y - 1); y < std::min(height, box.y + box.height + 1); ++y) {
            for (int x = std::max(0, box.x - 1); x < std::min(width, box.x + box.width + 1); ++x) {
                page.at(x, y) =
                    images[item].at(std::clamp(x - box.x, 0, box.width - 1), std::clamp(y - box.y, 0, box.height - 1));
            }
        }
    }
    return page;
}

std::string AtlasPage::toJson(std::span<const std::string> frameNames) const {
    using std::to_string;
    std::string frames;
    for (const auto& [item, box] : places) {
        frames += frames.empty() ? "\n" : ",\n";
        frames += R"({"filename":")" + frameNames[item] + R"(.png","frame":{"x":)" + to_string(box.x) + R"(,"y":)" +
                  to_string(box.y) + R"(,"w":)" + to_string(box.width) + R"(,"h":)" + to_string(box.height) +
                  R"(},"spriteSourceSize":{"x":0,"y":0}})";
    }
    return R"({"frames":[)" + frames + "]}\n";
}

std::string boxAttributes(const Box& box) {
    using std::to_string;
    return " x=\"" + to_string(box.x) + "\" y=\"" + to_string(box.y) + "\" width=\"" + to_string(box.width) +
           "\" height=\"" + to_string(box.height) + "\"";
}

std::string dimensionXml(const Box& box) {
    return "<dimension" + boxAttributes(box) + "/>";
}

}  // namespace tools
