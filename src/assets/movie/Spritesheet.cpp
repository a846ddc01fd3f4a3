/*
 * Packs frames by cutting a sheet into ever smaller rectangles. Spritesheet::generate guesses a
 * size, places the frames tallest first and only then creates the bitmap, since Packer may double
 * a side while placing. SpritesheetGenerator renders the movie's frames through one
 * MovieRasteriser, hands them to that packing and stores the picture with an XML description of
 * where each frame went.
 */
#include "assets/movie/Spritesheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "assets/movie/MovieRasteriser.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace skv {
namespace {

// A tree of cuts, whose leaves tile the sheet.
class Packer {
public:
    explicit Packer(const Rectangle& sheet) : _sheet(sheet), _insertionTree{{sheet}} {}

    const Rectangle& sheet() const { return _sheet; }

    Rectangle place(double width, double height) {
        for (;; extendSheet()) {
            if (const auto found = insert(width, height, 0)) return *found;
        }
    }

private:
    // Node 0 is the root and never a child, which leaves 0 free to mark a leaf.
    struct Node {
        Rectangle area;
        bool filled = false;
        // The second child follows it. 0 for a leaf.
        std::size_t firstChild = 0;
    };

    void divide(std::size_t node, const Node& first, const Node& second) {
        // Taken before the insertion, while size() is still the index that the first child will
        // get.
        _insertionTree[node].firstChild = _insertionTree.size();
        _insertionTree.insert(_insertionTree.end(), {first, second});
    }

    std::optional<Rectangle> insert(double width, double height, std::size_t index) {
        // A copy, because divide may reallocate the vector while area is still in use.
        const auto [area, filled, firstChild] = _insertionTree[index];
        // Must come before the test of filled: a filled leaf that extendSheet has divided keeps
        // its flag, though its second child is free.
        if (firstChild != 0) {
            const auto found = insert(width, height, firstChild);
            return found ? found : insert(width, height, firstChild + 1);
        }
        const double spareWidth = area.width - width;
        const double spareHeight = area.height - height;
        if (filled || spareWidth < 0 || spareHeight < 0) return std::nullopt;
        if (spareWidth == 0 && spareHeight == 0) {
            _insertionTree[index].filled = true;
            return area;
        }
        // Cuts off the side with more room to spare, then tries again from this node. A 100x50
        // frame in a free 256x256 leaf spares 156 and 206, so it first gets a 256x50 strip and
        // then a 100x50 piece of that, which fits exactly and is filled.
        if (spareWidth > spareHeight) {
            divide(index, {{area.x, area.y, width, area.height}}, {{area.x + width, area.y, spareWidth, area.height}});
        } else {
            divide(index, {{area.x, area.y, area.width, height}}, {{area.x, area.y + height, area.width, spareHeight}});
        }
        return insert(width, height, index);
    }

    // Doubles the shorter side, and gives the new room to the leaves along the old edge.
    void extendSheet() {
        // A 256x256 sheet becomes 512x256. A free leaf at x 100 with width 156 touches the old
        // edge and grows to 412, while a filled one there gets a free neighbour at x 256, 256 wide
        // and as high as itself.
        const bool wider = _sheet.width <= _sheet.height;
        const auto start = wider ? &Rectangle::x : &Rectangle::y;
        const auto length = wider ? &Rectangle::width : &Rectangle::height;
        const double oldEdge = _sheet.*length;
        _sheet.*length *= 2;
        // The count is fixed before the loop. The copy of a filled leaf that divide appends still
        // ends at the old edge, so visiting it would divide it again without end.
        for (std::size_t i = 0, nodes = _insertionTree.size(); i < nodes; ++i) {
            const Node node = _insertionTree[i];
            if (node.firstChild != 0 || node.area.*start + node.area.*length != oldEdge) continue;
            if (node.filled) {
                Rectangle beside = node.area;
                beside.*start = beside.*length = oldEdge;
                divide(i, node, {beside});
            } else {
                _insertionTree[i].area.*length += oldEdge;
            }
        }
    }

    Rectangle _sheet;
    std::vector<Node> _insertionTree;
};

// A first guess, near the shape of a square grid of average frames.
Rectangle findSize(std::span<const Spritesheet::Input> inputs) {
    double widths = 0;
    double heights = 0;
    double areas = 0;
    for (const auto& [bitmap, offset] : inputs) {
        widths += bitmap.width();
        heights += bitmap.height();
        areas += bitmap.width() * bitmap.height();
    }
    const auto exponent = [&](double sum) {
        return std::max(roundNearest(std::log2(sum / std::sqrt(inputs.size()))), 0);
    };
    int across = exponent(widths);
    int down = exponent(heights);
    // Evens out a sheet whose exponents are two or more apart: 12 and 6 have a shift of 3 and
    // become 10 and 10.
    if (const int shift = (across - down) / 2; shift != 0) {
        across += 1 - shift;
        down += 1 + shift;
    }
    // Doubles the shorter side once when the frames' pixels alone exceed the sheet. Frames may
    // still not fit after this, which place handles by extending.
    if (areas > std::exp2(across + down)) ++(across <= down ? across : down);
    return {0, 0, std::exp2(across), std::exp2(down)};
}

std::string describe(const std::vector<AnimationFrame>& frames) {
    std::string xml = "<animation>";
    for (const auto& [index, box, offset] : frames) {
        xml += concat(R"(<frame index=")", index, R"("><dimension x=")", box.x, R"(" y=")", box.y, R"(" width=")",
                      box.width, R"(" height=")", box.height, R"("></dimension><offset x=")", offset.x, R"(" y=")",
                      offset.y, R"("></offset></frame>)");
    }
    return xml + "</animation>";
}

}  // namespace

Spritesheet Spritesheet::generate(std::span<const Input> inputs) {
    std::vector<int> order(inputs.size());
    std::iota(order.begin(), order.end(), 0);
    // Frames of equal height keep their input order, so heights 50, 80, 50 are placed as 1, 0, 2.
    std::ranges::stable_sort(order, std::greater(), [&](int index) { return inputs[index].bitmap.height(); });

    Packer packer(findSize(inputs));
    Spritesheet sheet;
    for (const int index : order) {
        const Input& input = inputs[index];
        sheet.frames.push_back({index, packer.place(input.bitmap.width(), input.bitmap.height()), input.offset});
    }
    sheet.bitmap = platform::Bitmap(cut(packer.sheet().width), cut(packer.sheet().height));
    for (const AnimationFrame& frame : sheet.frames) {
        sheet.bitmap.draw(inputs[frame.index].bitmap, cut(frame.dimension.x), cut(frame.dimension.y));
    }
    return sheet;
}

std::optional<Spritesheet> SpritesheetGenerator::generate(const platform::Platform& platform,
                                                          const std::optional<Movie>& movie, std::string_view name) {
    if (!movie) return std::nullopt;
    MovieRasteriser rasteriser(platform);
    std::vector<Spritesheet::Input> inputs;
    // The sheet numbers its frames without gaps: movie frames 0, 2 and 4 become 0, 1 and 2. A
    // frame that shows nothing still yields a one-pixel bitmap, which keeps the numbering in step.
    for (int frame = 0; frame < movie->frameCount(); frame += 2) {
        const std::vector<PlacedPicture> pose = movie->poseAt(frame);
        const Rectangle box = rasteriser.bounds(pose);
        // Moves by whole pixels, so the drawing keeps its position within a pixel: a box at x
        // -12.5 moves by 13 and starts at 0.5. The offset passed on is the unrounded corner.
        const Matrix toCorner = Matrix::translation(std::ceil(-box.x), std::ceil(-box.y));
        inputs.push_back(
            {rasteriser.draw(pose, roundDown(box.width) - 1, roundDown(box.height), toCorner), {box.x, box.y}});
    }
    Spritesheet sheet = Spritesheet::generate(inputs);
    // The description is not written once the picture has failed. Either failure is only logged,
    // and the caller still gets the sheet.
    if (!platform.files->write(concat(name, ".png"), sheet.bitmap.encodePng()) ||
        !platform.files->write(concat(name, ".xml"), describe(sheet.frames))) {
        logError("Cannot write the sheet", name);
    }
    return sheet;
}

}  // namespace skv
