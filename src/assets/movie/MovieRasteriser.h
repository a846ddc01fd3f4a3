#pragma once

#include <span>
#include <string>

#include "assets/images/Descriptions.h"
#include "assets/movie/Movie.h"
#include "platform/Bitmap.h"

namespace skv {

// Measures the pictures of a movie and draws them into bitmaps.
class MovieRasteriser {
public:
    using Pose = std::span<const PlacedPicture>;

    explicit MovieRasteriser(const platform::Platform& platform) : _platform(platform) {}

    // Read when it is first asked for. One that is missing is logged, and is empty.
    const platform::Bitmap& picture(const std::string& name);
    Rectangle bounds(Pose pose, const Matrix& transform = {});
    // Into a new, transparent bitmap of at least one pixel.
    platform::Bitmap draw(Pose pose, int width, int height, const Matrix& transform = {});

private:
    const platform::Platform& _platform;
    ByName<platform::Bitmap> _pictures;
};

}  // namespace skv
