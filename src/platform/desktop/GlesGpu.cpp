/*
 * Carries out the engine's drawing calls on the current OpenGL ES 2 context. A texture keeps its
 * picture in memory until setTexture first binds it; programs, constants, buffers and modes are
 * then set in turn, and drawTriangles sends the constants and issues the draw. Program, blend and
 * stencil state is also remembered here, because the overlay draws with the same context between
 * frames and clear has to put that state back. Each resource is tied to the life of the context it
 * was made for, and is turned away when used with another.
 */
#include "platform/desktop/GlesGpu.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/CompressedTexture.h"
#include "platform/Log.h"

namespace platform {
namespace {

using Kind = GlObject::Kind;

constexpr GLuint ALL_STENCIL_BITS = 0xFF;

// A running total over all contexts; freeing a texture does not lower it.
std::size_t uploadedBytes = 0;

// The picture waits in either bitmap or block until define sends it. For a block, width and height
// stay 0 until decoding tells them.
struct Texture : GpuTexture {
    explicit Texture(const GlLife& life) : object(life, Kind::TEXTURE) {}

    // Fills the bound texture from its source, and lets go of that. A packaged picture is decoded for the upload
    // alone: the texture's owner keeps the file to build it again from, not a second copy of its pixels.
    void define(int maxSide) {
        // The exchange leaves the member empty, so define can do its work only once; the defined
        // flag keeps setTexture from calling it again.
        Bitmap source = std::exchange(bitmap, {}).unpacked();
        if (block) {
            const auto decoded = CompressedTexture::decode(*std::exchange(block, nullptr), maxSide);
            if (!decoded) logError("A compressed texture does not inflate to its size");
            // A block that does not decode becomes a single pixel, so the texture is still
            // complete and the drawing goes on.
            source = decoded.value_or(Bitmap(1, 1));
            width = source.width();
            height = source.height();
        }
        // Counts the full texture, not just the part the picture covers: 256 by 128 adds 131072
        // bytes at four bytes a pixel.
        uploadedBytes += sizeof(Pixel) * width * height;
        if (source.width() == width && source.height() == height) {
            defineTexture(width, height, source.pixels().data(), GL_NEAREST);
        } else {
            // A 100 by 60 picture in a 128 by 64 texture comes here. The blank bitmap first gives
            // the texture its whole store, since glTexSubImage2D can only write into a store that
            // exists; the picture then goes in at 0, 0.
            defineTexture(width, height, Bitmap(width, height).pixels().data(), GL_NEAREST);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.width(), source.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            source.pixels().data());
        }
        defined = true;
    }

    GlObject object;
    int width = 0;
    int height = 0;
    Bitmap bitmap;
    std::shared_ptr<const std::string> block;
    bool defined = false;
    // The wrap mode the driver has for this texture. It has to start as what defineTexture leaves
    // set, or setTexture would skip a change that is needed.
    GLint wrap = GL_CLAMP_TO_EDGE;
};

struct VertexBuffer : GpuVertexBuffer {
    VertexBuffer(const GlLife& life, std::size_t stride) : object(life, Kind::BUFFER), stride(GLsizei(stride)) {}

    GlObject object;
    GLsizei stride;
};

struct IndexBuffer : GpuIndexBuffer {
    explicit IndexBuffer(const GlLife& life) : object(life, Kind::BUFFER) {}

    GlObject object;
    // Indices that all fit in 16 bits are kept so, which the driver reads faster.
    GLenum type = GL_UNSIGNED_INT;
    // Goes together with type: drawTriangles multiplies by it to find the first index.
    std::size_t indexBytes = sizeof(std::uint32_t);
};

// The resource as its own class, or null when it is not of this context.
template <class Own>
Own* own(GpuResource* resource, const GlLife& life) {
    // The cast of a null pointer gives null, so an empty vertex slot passes through here without a
    // check of its own.
    auto* typed = dynamic_cast<Own*>(resource);
    return typed && typed->object.belongsTo(life) ? typed : nullptr;
}

GLenum toGl(BlendFactor factor) {
    // Indexed by the enumerator's value, so the order has to follow that of BlendFactor.
    constexpr GLenum FACTORS[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    return FACTORS[static_cast<int>(factor)];
}

// GL takes an offset into the bound buffer in the place of a pointer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

struct GlesGpu::Program : GpuProgram {
    explicit Program(std::shared_ptr<GlObject> object) : object(std::move(object)) {}

    // Shared with the programs of the same sources; the last of them to go frees it.
    std::shared_ptr<GlObject> object;
    ProgramFacts facts;
};

std::size_t GlesGpu::uploadedTextureBytes() {
    return uploadedBytes;
}

GlesGpu::GlesGpu(int width, int height) : _width(width), _height(height) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);
    // Dithering is on by default in GL and may alter the colours that are written.
    glDisable(GL_DITHER);
}

void GlesGpu::configureBackBuffer(int width, int height) {
    // Only the numbers change here; Screen::beginFrame fits the framebuffer to them. At least 1
    // keeps letterbox from dividing by zero.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

void GlesGpu::clear(double r, double g, double b) {
    if (lost()) return;
    // Screen::drawOverlay asks for this, and clears to black itself in a frame that did not pass
    // here.
    _cleared = true;
    glClearColor(float(r), float(g), float(b), 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Most frames draw no mask, and then a software GPU is spared a pass over the stencil.
    _stencilCleared = false;

    // The overlay has had the context since the last frame.
    glUseProgram(_program.name);
    glEnable(GL_BLEND);
    glBlendFunc(_blendSource, _blendDestination);
    // With a mask still set from the last frame this clears the stencil at once, as the flag has
    // just been reset.
    applyStencil();
}

// The window shows the picture once the overlay is on it (`Screen::show`).
void GlesGpu::present() {}

std::unique_ptr<GpuTexture> GlesGpu::createTexture(int width, int height, const Bitmap& bitmap) {
    auto texture = std::make_unique<Texture>(_life);
    // This is the texture's size, which the bitmap need not fill; define deals with the
    // difference.
    texture->width = width;
    texture->height = height;
    texture->bitmap = bitmap;
    return texture;
}

std::unique_ptr<GpuTexture> GlesGpu::createCompressedTexture(std::shared_ptr<const std::string> block) {
    auto texture = std::make_unique<Texture>(_life);
    texture->block = std::move(block);
    return texture;
}

std::unique_ptr<GpuVertexBuffer> GlesGpu::createVertexBuffer(std::size_t vertexBytes) {
    return std::make_unique<VertexBuffer>(_life, vertexBytes);
}

std::unique_ptr<GpuIndexBuffer> GlesGpu::createIndexBuffer(std::span<const std::uint32_t> indices) {
    auto buffer = std::make_unique<IndexBuffer>(_life);
    if (lost()) return buffer;
    // Creating a buffer changes the binding, so the record has to follow, or drawTriangles would
    // skip a bind it needs. The bind itself is not skipped for an equal name, as GL may give out a
    // deleted buffer's name again.
    _boundIndices = buffer->object.name();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _boundIndices);
    // Up to 65535 the indices are narrowed; a single 65536 keeps the whole buffer at 32 bits.
    if (std::ranges::all_of(indices, [](std::uint32_t index) { return index <= UINT16_MAX; })) {
        const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        buffer->type = GL_UNSIGNED_SHORT;
        buffer->indexBytes = sizeof(std::uint16_t);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(narrow).size_bytes()), narrow.data(),
                     GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STATIC_DRAW);
    }
    return buffer;
}

std::unique_ptr<GpuProgram> GlesGpu::createProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                                   Addressing addressing) {
    if (lost()) return std::make_unique<Program>(std::make_shared<GlObject>(_life, Kind::PROGRAM));
    auto program = std::make_unique<Program>(linked(vertexSource, fragmentSource));
    const GLuint name = program->object->name();
    // A uniform the sources do not use gets location -1, which glUniform4fv silently ignores.
    program->facts = {name, glGetUniformLocation(name, "vc"), glGetUniformLocation(name, "fc0"),
                      addressing == Addressing::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE};
    return program;
}

std::shared_ptr<GlObject> GlesGpu::linked(std::string_view vertexSource, std::string_view fragmentSource) {
    // The map holds weak pointers, so it keeps no program alive. The reference stays good during
    // the build, since a map does not move its entries.
    std::weak_ptr<GlObject>& known = _linked[{std::string(vertexSource), std::string(fragmentSource)}];
    if (auto shared = known.lock()) return shared;
    auto object = std::make_shared<GlObject>(_life, Kind::PROGRAM);
    buildProgram(object->name(), vertexSource, fragmentSource);
    // Recorded only after the build, so an exception from it leaves the entry empty and the next
    // call builds anew.
    known = object;
    return object;
}

bool GlesGpu::upload(GpuVertexBuffer& buffer, std::span<const std::byte> vertices) {
    const auto* target = own<VertexBuffer>(&buffer, _life);
    if (!target) return false;
    // Replacing the whole store spares the driver a wait for the frame that still reads the old one.
    glBindBuffer(GL_ARRAY_BUFFER, target->object.name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    return true;
}

void GlesGpu::setProgram(GpuProgram& program) {
    const auto* chosen = dynamic_cast<const Program*>(&program);
    if (!chosen || !chosen->object->belongsTo(_life)) return;
    _program = chosen->facts;
    // GL keeps uniform values in each program, so the one now in use may still hold those of its
    // last draw.
    _constantsStale = true;
    glUseProgram(_program.name);
}

void GlesGpu::setVertexConstants(int first, std::span<const float> values) {
    // Constants are counted in fours: first = 2 with eight floats fills floats 8 to 15. The values
    // have to end within VERTEX_CONSTANTS; nothing checks it here.
    std::ranges::copy(values, std::span(_vertexConstants).subspan(4 * first, values.size()).begin());
    _constantsStale = true;
}

void GlesGpu::setFragmentConstant(std::span<const float, 4> value) {
    std::ranges::copy(value, _fragmentConstant.begin());
    _constantsStale = true;
}

void GlesGpu::setVertexBufferAt(int slot, GpuVertexBuffer* buffer, std::size_t byteOffset, VertexFormat format) {
    if (lost()) return;
    const auto* source = own<VertexBuffer>(buffer, _life);
    if (!source) return glDisableVertexAttribArray(slot);

    // glVertexAttribPointer takes the buffer bound at that moment, so the bind has to come first.
    // A later upload may bind another buffer without disturbing the slot.
    glBindBuffer(GL_ARRAY_BUFFER, source->object.name());
    glEnableVertexAttribArray(slot);
    if (format == VertexFormat::FLOAT_2) {
        glVertexAttribPointer(slot, 2, GL_FLOAT, GL_FALSE, source->stride, bufferOffset(byteOffset));
    } else {
        // GL_TRUE scales the bytes to fractions, so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(slot, 4, GL_UNSIGNED_BYTE, GL_TRUE, source->stride, bufferOffset(byteOffset));
    }
}

void GlesGpu::setTexture(GpuTexture& texture) {
    auto* chosen = own<Texture>(&texture, _life);
    if (!chosen) return;
    glBindTexture(GL_TEXTURE_2D, chosen->object.name());
    // The bind above has to come first, as define fills whatever texture is bound.
    if (!chosen->defined) chosen->define(_maxTextureSize);
    // GL ES 2 keeps the wrap mode in the texture, while here the program decides it. The program
    // therefore has to be set before its texture.
    if (std::exchange(chosen->wrap, _program.wrap) != _program.wrap) setTextureWrap(_program.wrap);
}

void GlesGpu::setBlendFactors(BlendFactor source, BlendFactor destination) {
    // Kept even when the context is lost, and given to GL again by each clear.
    _blendSource = toGl(source);
    _blendDestination = toGl(destination);
    if (!lost()) glBlendFunc(_blendSource, _blendDestination);
}

void GlesGpu::setStencil(StencilMode mode, int reference) {
    const std::pair wanted(mode, reference);
    if (std::exchange(_stencil, wanted) != wanted && !lost()) applyStencil();
}

void GlesGpu::applyStencil() {
    const auto [mode, reference] = _stencil;
    if (mode == StencilMode::OFF) return glDisable(GL_STENCIL_TEST);
    // Nothing of this frame has read or written the stencil before. Depth is never tested, and goes with it.
    if (!std::exchange(_stencilCleared, true)) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const bool raise = mode == StencilMode::RAISE_EQUAL;
    glEnable(GL_STENCIL_TEST);
    // GL compares the reference with the stored value, in that order. Raising with reference 0
    // turns 0 into 1 where something is drawn; a later draw with reference 1 passes where the
    // stencil is 1 or more, and raising with 1 nests a second mask as 2.
    glStencilFunc(raise ? GL_EQUAL : GL_LEQUAL, reference, ALL_STENCIL_BITS);
    glStencilOp(GL_KEEP, GL_KEEP, raise ? GL_INCR : GL_KEEP);
}

void GlesGpu::drawTriangles(GpuIndexBuffer& indices, int firstIndex, int triangles) {
    const auto* source = own<IndexBuffer>(&indices, _life);
    if (!source) return;
    // Sent at most once however many constants were set since the last draw.
    if (std::exchange(_constantsStale, false)) {
        glUniform4fv(_program.vertexConstants, VERTEX_CONSTANTS, _vertexConstants.data());
        glUniform4fv(_program.fragmentConstant, 1, _fragmentConstant.data());
    }
    if (const GLuint name = source->object.name(); name != _boundIndices) {
        _boundIndices = name;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    }
    // The offset is in bytes: firstIndex 6 starts at byte 12 with 16-bit indices and at 24 with
    // 32-bit ones.
    glDrawElements(GL_TRIANGLES, 3 * triangles, source->type, bufferOffset(firstIndex * source->indexBytes));
}

}  // namespace platform
