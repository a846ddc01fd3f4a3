/*
 * Draws a portrait from nothing but the id: the first four digits of its MD5 pick the colours of
 * skin, wall, shirt and hair. The figure is made of filled discs painted from back to front, each
 * covering what lies under it, so the order of the calls matters.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Bitmap.h"
#include "platform/Digest.h"
#include "platform/Geometry.h"
#include "server/SocialCall.h"

namespace server::social {

namespace {

using platform::Bitmap;
using platform::Pixel;
using platform::Point;
using Palette = std::array<std::uint32_t, 5>;

constexpr std::uint32_t INK = 0x2b1a12;
constexpr double OUTLINE = 3;
constexpr Palette WALLS = {0x8fd3f4, 0xffd98a, 0xb5e3a1, 0xf7b7cf, 0xc9bdf5};
constexpr Palette SHIRTS = {0xd9483b, 0x2f6fb8, 0x3f9b52, 0x8a4fb5, 0xf08a24};
constexpr Palette SKINS = {0xffdcb8, 0xf2c291, 0xd99e6a, 0xb0764a, 0x8a5636};
constexpr Palette HAIRS = {0x3a2a22, 0x7a4a26, 0xe0b040, 0xb8482a, 0xc9c9d1};

void disc(Bitmap& picture, Point centre, double radius, std::uint32_t rgb) {
    auto pixel = picture.editPixels().begin();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x, ++pixel) {
            // Softens the edge over one pixel: with radius 10, a distance of 9 is covered in full,
            // 9.5 by half and 10 not at all.
            const double cover = std::clamp(radius - std::hypot(x - centre.x, y - centre.y), 0.0, 1.0);
            if (cover > 0) *pixel = Pixel::fromRgb(rgb, static_cast<std::uint8_t>(cover * 255)).over(*pixel);
        }
    }
}

void outlinedDisc(Bitmap& picture, Point centre, double radius, std::uint32_t rgb) {
    disc(picture, centre, radius + OUTLINE, INK);
    disc(picture, centre, radius, rgb);
}

}  // namespace

std::string portrait(const std::string& id) {
    const std::string dice = platform::md5Hex(id);
    // The digit's character code counts, not its value: '7' is 55 and takes entry 0, 'a' is 97 and
    // takes entry 2.
    const auto pick = [&](const Palette& palette, int die) { return palette[dice[die] % palette.size()]; };
    const std::uint32_t skin = pick(SKINS, 0);

    Bitmap picture(PORTRAIT_WIDTH, PORTRAIT_HEIGHT, Pixel::fromRgb(pick(WALLS, 1)));
    outlinedDisc(picture, {64, 158}, 52, pick(SHIRTS, 2));
    outlinedDisc(picture, {64, 64}, 38, pick(HAIRS, 3));
    outlinedDisc(picture, {64, 76}, 31, skin);
    // The smile is what is left of a dark disc.
    disc(picture, {64, 84}, 13, INK);
    // Skin reaches down to 78 + 15 = 93 and ink to 84 + 13 = 97, which leaves a crescent.
    disc(picture, {64, 78}, 15, skin);
    for (const double x : {52, 76}) disc(picture, {x, 72}, 4.5, INK);
    return picture.encodePng();
}

}  // namespace server::social
