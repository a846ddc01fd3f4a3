/*
 * Draws bitmaps and plain rectangles as textured quads with OpenGL ES 2. Call begin() before
 * drawing, as it sets the size that positions are worked out from and the GL state that the quads
 * rely on. Bitmaps are uploaded on first use and kept by identity, and dropIdleTextures() lets go
 * of those that have not been drawn for a while. Fills take the same path with a white bitmap, so
 * one shader serves them all.
 */
#include "platform/desktop/GlesCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr std::string_view VERTEX_STAGE = R"(
attribute vec2 position;
attribute vec2 uv;
varying vec2 texel;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    texel = uv;
})";

constexpr std::string_view FRAGMENT_STAGE = R"(
precision highp float;
uniform sampler2D sheet;
uniform vec4 tint;
varying vec2 texel;
void main() {
    gl_FragColor = texture2D(sheet, texel) * tint;
})";

constexpr int MOST_IDLE_FRAMES = 60;
constexpr Pixel WHITE{255, 255, 255, 255};

// Maps (0, 0) to the area's top left corner and (1, 1) to its bottom right.
Matrix unitSquareOnto(const Rectangle& area) {
    return {area.width, 0, 0, area.height, area.x, area.y};
}

}  // namespace

GlesCanvas::Picture::Picture(const GlLife& life, const Bitmap& bitmap)
    : bitmap(bitmap), texture(life, GlObject::Kind::TEXTURE) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    defineTexture(bitmap.width(), bitmap.height(), bitmap.pixels().data(), GL_LINEAR);
}

GlesCanvas::GlesCanvas(const GlLife& life) : _life(life), _program(life, GlObject::Kind::PROGRAM) {
    buildProgram(_program.name(), VERTEX_STAGE, FRAGMENT_STAGE);
    _tint = glGetUniformLocation(_program.name(), "tint");
}

void GlesCanvas::begin(int width, int height) {
    _width = width;
    _height = height;
    glViewport(0, 0, width, height);
    glUseProgram(_program.name());
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // Colours are expected to be multiplied by their alpha already, which is why drawQuad scales
    // all four channels of the tint.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With no buffer bound, the vertex pointers in drawQuad are read as addresses in memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableVertexAttribArray(2);
}

void GlesCanvas::dropIdleTextures() {
    for (auto& entry : _pictures) ++entry.second.idleFrames;
    // bind() sets the count back to 0, so a texture goes at the 61st call in a row without a use.
    // If it is needed again, it is uploaded anew.
    std::erase_if(_pictures, [](const auto& entry) { return entry.second.idleFrames > MOST_IDLE_FRAMES; });
}

void GlesCanvas::bind(const Bitmap& bitmap) {
    Picture& picture = _pictures.try_emplace(bitmap.identity(), _life, bitmap).first->second;
    picture.idleFrames = 0;
    glBindTexture(GL_TEXTURE_2D, picture.texture.name());
}

void GlesCanvas::drawRegion(const Bitmap& bitmap, const Rectangle& region, const Matrix& transform, double alpha) {
    if (bitmap.empty()) return;
    bind(bitmap);
    const double width = bitmap.width();
    const double height = bitmap.height();
    // The transform sees the region at its size in pixels, with its corner at the origin. The
    // source is given in shares of the bitmap: x = 32 in a width of 128 is 0.25.
    drawQuad(Matrix::scaling(region.width, region.height).then(transform),
             {region.x / width, region.y / height, region.width / width, region.height / height}, WHITE, alpha);
}

void GlesCanvas::fill(const Rectangle& area, std::uint32_t rgb, double alpha) {
    bind(_white);
    drawQuad(unitSquareOnto(area), {0, 0, 1, 1}, Pixel::fromRgb(rgb), alpha);
}

void GlesCanvas::setClip(std::optional<Rectangle> area) {
    if (!area) return glDisable(GL_SCISSOR_TEST);
    const auto whole = [](double value) { return static_cast<GLint>(std::lround(value)); };
    glEnable(GL_SCISSOR_TEST);
    // GL measures from the bottom edge: on a canvas 600 high, an area from y = 100 to 150 starts
    // at 450. Negative sizes would be a GL error, so they become 0, which clips everything.
    glScissor(whole(area->x), _height - whole(area->bottom()), std::max(whole(area->width), 0),
              std::max(whole(area->height), 0));
}

void GlesCanvas::copyRendered(GLuint texture, const Rectangle& area) {
    // The picture replaces what is there. Blending stays off until the next begin().
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A framebuffer's rows run from the bottom.
    drawQuad(unitSquareOnto(area), {0, 1, 1, -1}, WHITE, 1);
}

void GlesCanvas::drawQuad(const Matrix& transform, const Rectangle& source, Pixel color, double alpha) const {
    // Turns pixels counted from the top left into GL's -1 to 1 with y upwards. At a width of 800,
    // x = 200 becomes -0.5; y = 0 becomes 1.
    const Matrix toDevice = transform.then({2.0 / _width, 0, 0, -2.0 / _height, -1, 1});
    const Matrix toTexture = unitSquareOnto(source);
    std::array<std::array<float, 4>, 4> vertices{};
    auto vertex = vertices.begin();
    // In this order the four corners form a triangle strip that covers the quad.
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point position = toDevice.apply(corner);
        const Point uv = toTexture.apply(corner);
        *vertex++ = {float(position.x), float(position.y), float(uv.x), float(uv.y)};
    }

    // Brings bytes to the range 0 to 1 and applies the alpha in one step: 255 at alpha 0.5 gives
    // 0.5.
    const float strength = std::clamp(float(alpha), 0.0f, 1.0f) / 255;
    glUniform4f(_tint, color.r * strength, color.g * strength, color.b * strength, color.a * strength);
    for (const GLuint slot : {0, 1}) {
        glEnableVertexAttribArray(slot);
        // Position is the first pair of floats in each vertex and uv the second. The pointers lead
        // into a local array, so the draw call has to happen before this method returns.
        glVertexAttribPointer(slot, 2, GL_FLOAT, GL_FALSE, sizeof(vertices[0]), &vertices[0][2 * slot]);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(vertices.size()));
    for (const GLuint slot : {0, 1}) glDisableVertexAttribArray(slot);
}

}  // namespace platform
