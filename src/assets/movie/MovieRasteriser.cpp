/*
 * Draws a pose by walking over the target's pixels and looking up, through the inverted matrix,
 * which picture pixel lands on each. Both bounds and draw take their pictures from the cache
 * behind picture, so one rasteriser reads a file at most once. Callers measure with bounds first,
 * then give draw a size and a transform that bring that box into view.
 */
#include "assets/movie/MovieRasteriser.h"

#include <algorithm>
#include <cmath>

#include "assets/IImageManager.h"
#include "com/ririvevizevoz/utils/Utils.h"

namespace skv {
namespace {

using platform::Bitmap;
using platform::Pixel;

// Colour is scaled along with alpha, as pixels with premultiplied colour need: at alpha 0.5, a
// channel of 200 becomes 100.
Pixel faded(Pixel pixel, double alpha) {
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        pixel.*channel = static_cast<std::uint8_t>(roundNearest(pixel.*channel * std::clamp(alpha, 0.0, 1.0)));
    }
    return pixel;
}

// Going back from target to picture leaves no holes when a picture is enlarged. Pixel centres are
// mapped: with a scale of 2 and tx 10, target column 13 gives (13.5 - 10) / 2 = 1.75, so source
// column 1.
void drawPicture(Bitmap& target, const Bitmap& picture, const Matrix& m, double alpha) {
    const double area = m.a * m.d - m.b * m.c;
    // A matrix that flattens the picture has no inverse, and the divisions below would be by zero.
    if (area == 0) return;
    const Matrix back = Matrix::translation(-m.tx, -m.ty).then({m.d / area, -m.b / area, -m.c / area, m.a / area});
    auto pixel = target.editPixels().begin();
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x, ++pixel) {
            const Point source = back.apply({x + 0.5, y + 0.5});
            *pixel = faded(picture.at(roundDown(source.x), roundDown(source.y)), alpha).over(*pixel);
        }
    }
}

}  // namespace

const Bitmap& MovieRasteriser::picture(const std::string& name) {
    // A failed read leaves an empty bitmap under the name, so it is neither retried nor logged
    // again.
    const auto [entry, isNew] = _pictures.try_emplace(name);
    if (isNew) {
        const auto bytes = native::Utils::loadFile(_platform, concat(IImageManager::IMAGES_FOLDER, name, ".png"));
        entry->second = Bitmap::openPng(bytes.value_or("")).value_or(Bitmap());
        if (entry->second.empty()) logError("Missing picture:", name);
    }
    return entry->second;
}

Rectangle MovieRasteriser::bounds(Pose pose, const Matrix& transform) {
    if (pose.empty()) return {};
    Point least{HUGE_VAL, HUGE_VAL};
    Point most{-HUGE_VAL, -HUGE_VAL};
    for (const PlacedPicture& placed : pose) {
        const double width = picture(placed.picture).width();
        const double height = picture(placed.picture).height();
        // All four corners count, since a turn or a mirroring can make any of them the outermost.
        // A picture 10 wide with an x scale of -1 spans -10 to 0.
        for (const Point corner : {Point{0, 0}, Point{width, 0}, Point{0, height}, Point{width, height}}) {
            const Point point = placed.matrix.then(transform).apply(corner);
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            most = {std::max(most.x, point.x), std::max(most.y, point.y)};
        }
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

Bitmap MovieRasteriser::draw(Pose pose, int width, int height, const Matrix& transform) {
    Bitmap target(std::clamp(width, 1, Bitmap::MAX_SIDE), std::clamp(height, 1, Bitmap::MAX_SIDE));
    for (const PlacedPicture& placed : pose) {
        drawPicture(target, picture(placed.picture), placed.matrix.then(transform), placed.alpha);
    }
    return target;
}

}  // namespace skv
