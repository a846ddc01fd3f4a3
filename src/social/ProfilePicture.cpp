/*
 * Downloads a PNG, scales the wanted part of it down or up to a square and wraps the result in a
 * sprite for the caller. The work happens in the reply to the request, so the callback runs later,
 * and only on success.
 */
#include "social/ProfilePicture.h"

#include <array>

#include "platform/Http.h"
#include "platform/Platform.h"
#include "ui/SkelSprite.h"
#include "vantor/Vantor.h"
#include "vantor/render/VantorTexture.h"

namespace skv {
namespace {

using platform::Pixel;

// Each pixel is the mean of so many samples across and down.
constexpr int SAMPLES = 4;

Bitmap cropped(const Bitmap& source, const Rectangle& crop, int side) {
    // Maps a sample to a source coordinate, taken at the sample's centre. With start 0, length 200
    // and side 100, the first pixel's samples fall at 0.25, 0.75, 1.25 and 1.75, so it averages
    // source pixels 0 and 1.
    const auto along = [side](double start, double length, int pixel, int sample) {
        return roundDown(start + length * (pixel + (sample + 0.5) / SAMPLES) / side);
    };
    Bitmap result(side, side);
    const std::span<Pixel> pixels = result.editPixels();
    for (int i = 0; i < side * side; ++i) {
        std::array<int, 4> sum{};
        for (int sample = 0; sample < SAMPLES * SAMPLES; ++sample) {
            const Pixel pixel = source.at(along(crop.x, crop.width, i % side, sample % SAMPLES),
                                          along(crop.y, crop.height, i / side, sample / SAMPLES));
            sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b, sum[3] + pixel.a};
        }
        const auto mean = [&](int channel) { return static_cast<std::uint8_t>(sum[channel] / (SAMPLES * SAMPLES)); };
        pixels[i] = {mean(0), mean(1), mean(2), mean(3)};
    }
    return result;
}

}  // namespace

void loadProfilePicture(IContext& context, const std::string& address, Rectangle crop, int side,
                        std::function<void(SkelSprite&)> callback) {
    // Written as a negation so that a NaN size is refused as well.
    if (!(crop.width > 0 && crop.height > 0) || !callback) return;
    context.platform().http->send(
        platform::HttpRequest::get(address),
        [watched = Weak(&context), crop, side, callback = std::move(callback)](const platform::HttpResponse& response) {
            // The context may be gone by the time the reply comes, hence the weak reference.
            if (!watched || watched->destroyed() || !response.ok()) return;
            const std::optional<Bitmap> picture = Bitmap::decodePng(response.body);
            if (!picture) return;
            const auto sprite = makeRef<SkelSprite>(*watched);
            sprite->setBitmap(makeRef<Frame>(watched->engine().createTexture(cropped(*picture, crop, side))));
            callback(*sprite);
        });
}

}  // namespace skv
