#include "core/Atlas.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <tuple>

namespace tools {

namespace {

// One repeated edge pixel for each of two neighbours.
constexpr int GAP = 2;

struct Row {
    std::size_t page = 0;
    int y = 0;
    int height = 0;
    int nextX = 0;
};

// Opens a row on the first page that has room for it, which may be a new one.
Row openRow(const std::vector<Row>& rows, const AtlasItem& item, int side) {
    for (std::size_t page = 0;; ++page) {
        int y = 0;
        for (const Row& row : rows) {
            y = row.page == page ? row.y + row.height + GAP : y;
        }
        if (y == 0 || (!item.atTop && y + item.height <= side)) {
            return {page, y, item.height, 0};
        }
    }
}

}  // namespace

std::vector<AtlasPage> packAtlas(std::span<const AtlasItem> items, int side) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(items[b].atTop, items[b].height, a) < std::tie(items[a].atTop, items[a].height, b);
    });

    std::vector<AtlasPage> pages;
    std::vector<Row> rows;
    for (const std::size_t index : order) {
        const AtlasItem& item = items[index];
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& candidate) {
            return item.height <= candidate.height && candidate.nextX + item.width <= side;
        });
        if (row == rows.end()) {
            row = rows.insert(rows.end(), openRow(rows, item, side));
            pages.resize(std::max(pages.size(), row->page + 1));
        }
        AtlasPage& page = pages[row->page];
        page.places.push_back({index, {row->nextX, row->y, item.width, item.height}});
        page.width = std::max(page.width, powerOfTwo(row->nextX + item.width));
        page.height = std::max(page.height, powerOfTwo(row->y + item.height));
        row->nextX += item.width + GAP;
    }
    return pages;
}

AtlasPage packSinglePage(std::span<const Image> images) {
    std::vector<AtlasItem> items;
    for (const Image& image : images) {
        items.push_back({image.width(), image.height()});
    }
    for (int side = 64; side <= ATLAS_SIDE; side *= 2) {
        if (std::vector<AtlasPage> pages = packAtlas(items, side); pages.size() == 1) {
            std::sort(pages[0].places.begin(), pages[0].places.end(), [](auto& a, auto& b) { return a.item < b.item; });
            return pages[0];
        }
    }
    throw std::runtime_error("the frames do not fit one page");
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
