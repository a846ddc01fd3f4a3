/*
 * Owns the window and its GL context and takes each frame through them: beginFrame binds the
 * target, the engine draws through the Gpu, drawOverlay adds the overlay, and show presents the
 * result. When the window's pixel size differs from the back buffer's, the frame is drawn into a
 * texture that show scales into the window. All that depends on the context sits in Drawing, so
 * loseContext drops it at once; the frame methods then do nothing until gpu builds another on the
 * same window.
 */
#include "platform/desktop/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/desktop/GlesCanvas.h"
#include "platform/desktop/GlesGpu.h"

namespace platform {
namespace {

constexpr int STENCIL_BITS = 8;
// Room for the title bar and the borders, whose size is not known before the window is.
constexpr int WINDOW_FRAME = 48;
constexpr int SMALLEST_WINDOW_DIVISOR = 4;
// Waiting for a slower display would slow the game itself.
constexpr int SLOWEST_USEFUL_REFRESH = 59;
constexpr GLenum CONTEXT_LOST = 0x0507;

[[noreturn]] void throwNoGpu(std::string_view reason) {
    throw std::runtime_error(concat("Skelvane needs OpenGL ES 2, which this machine does not offer: ", reason));
}

class GlContext {
public:
    explicit GlContext(SDL_Window* window) {
        // Not every driver can tell of a reset.
        for (const int notice : {SDL_GL_CONTEXT_RESET_LOSE_CONTEXT, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION}) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, notice);
            // Once a context exists, the second round only sets the attribute.
            if (!_context) _context.reset(SDL_GL_CreateContext(window));
        }
        if (!_context) throwNoGpu(SDL_GetError());
        // GlesGpu::createIndexBuffer sends 32-bit indices when a value exceeds 65535, which plain
        // ES 2 cannot draw.
        if (!SDL_GL_ExtensionSupported("GL_OES_element_index_uint")) throwNoGpu("no 32-bit indices");
    }

private:
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

// A texture with a stencil to draw into.
struct BackBuffer {
    BackBuffer(const GlLife& life, int width, int height)
        : width(width),
          height(height),
          color(life, GlObject::Kind::TEXTURE),
          stencil(life, GlObject::Kind::RENDERBUFFER),
          framebuffer(life, GlObject::Kind::FRAMEBUFFER) {
        glBindTexture(GL_TEXTURE_2D, color.name());
        // No pixels are given, so the content is undefined until the frame is cleared. The linear
        // filter smooths the picture when show scales it.
        defineTexture(width, height, nullptr, GL_LINEAR);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.name(), 0);
        // The masks of GlesGpu::setStencil need this attachment; a texture target has no stencil
        // of its own.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil.name());
    }

    int width;
    int height;
    GlObject color;
    GlObject stencil;
    GlObject framebuffer;
};

void clearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// Fits the content into the window with its proportions kept, centred on whole pixels: 800 by 600
// in 1920 by 1080 scales by 1.8 to 1440 by 1080 at x 240. The sides are at least 1, so toStage can
// divide by them; the content's own sides must not be 0.
Rectangle letterbox(int contentWidth, int contentHeight, int windowWidth, int windowHeight) {
    const double scale = std::min(double(windowWidth) / contentWidth, double(windowHeight) / contentHeight);
    const double width = std::max(std::round(contentWidth * scale), 1.0);
    const double height = std::max(std::round(contentHeight * scale), 1.0);
    return {std::floor((windowWidth - width) / 2), std::floor((windowHeight - height) / 2), width, height};
}

// One GL context, and all that ends with it.
struct Screen::Drawing {
    Drawing(SDL_Window* window, int width, int height)
        : context(window), gpu(std::make_shared<GlesGpu>(width, height)), canvas(gpu->life()) {}
    // Others may still hold the Gpu, so it is told first that its context ends. The members then
    // go in reverse order, the context last.
    ~Drawing() { gpu->abandon(); }

    int width() const { return gpu->backBufferWidth(); }
    int height() const { return gpu->backBufferHeight(); }

    // Has to stay the first member: creating it makes it current, and the constructors of the Gpu
    // and the canvas need that. The canvas in turn refers to the Gpu's life and so comes after it.
    GlContext context;
    std::shared_ptr<GlesGpu> gpu;
    GlesCanvas canvas;
    // None while the window has just the stage's size, and can be drawn into directly.
    std::optional<BackBuffer> backBuffer;
};

Screen::Video::Video() {
    // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER overrides this choice.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(concat("Skelvane found no display to open its window on: ", SDL_GetError()));
    }
}

Screen::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Screen::Screen(int width, int height, Use use)
    : _width(width), _height(height), _use(use), _window(nullptr, SDL_DestroyWindow) {
    openWindow();
    gpu();
}

Screen::~Screen() = default;

void Screen::openWindow() {
    Rectangle size{0, 0, double(_width), double(_height)};
    if (SDL_Rect usable; _use == Use::PLAY && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // The window may shrink to fit the desktop but does not grow past the stage: a 1000 by 800
        // stage with 1366 by 728 usable gets 680 of height, and so 850 by 680.
        size = letterbox(_width, _height, std::min(_width, usable.w), std::min(_height, usable.h - WINDOW_FRAME));
    }

    // SDL chooses the window's pixel format from these attributes, so they have to be set before
    // the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The window needs a stencil itself for the frames that are drawn straight into it.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
    _window.reset(SDL_CreateWindow("Skelvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                                   int(size.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) throwNoGpu(SDL_GetError());
    SDL_SetWindowMinimumSize(window(), _width / SMALLEST_WINDOW_DIVISOR, _height / SMALLEST_WINDOW_DIVISOR);
}

Point Screen::toStage(Point inWindow) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window(), &width, &height);
    const Rectangle area = letterbox(_width, _height, width, height);
    // Half a pixel is added to map the pixel's centre: at double size, x = 3 gives 3.5 / 2 and so
    // stage pixel 1. A point on the black bars comes out negative or beyond the stage, and is not
    // clamped.
    return {std::floor((inWindow.x + 0.5 - area.x) * _width / area.width),
            std::floor((inWindow.y + 0.5 - area.y) * _height / area.height)};
}

std::shared_ptr<Gpu> Screen::gpu() {
    if (!_drawing) {
        _drawing = std::make_unique<Drawing>(window(), _width, _height);
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window()), &mode);
        // The interval belongs to the current context, so it is set again for each new one. If the
        // refresh rate is unknown it stays 0, and swapping does not wait.
        SDL_GL_SetSwapInterval(_use == Use::PLAY && mode.refresh_rate >= SLOWEST_USEFUL_REFRESH);
    }
    return _drawing->gpu;
}

void Screen::loseContext() {
    _drawing = nullptr;
}

void Screen::beginFrame() {
    if (!_drawing) return;
    const int width = _drawing->width();
    const int height = _drawing->height();
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GL_GetDrawableSize(window(), &windowWidth, &windowHeight);

    std::optional<BackBuffer>& buffer = _drawing->backBuffer;
    if (width == windowWidth && height == windowHeight) {
        // Equal sizes need no copy, so the frame goes straight into framebuffer 0, the window's.
        buffer.reset();
    } else if (!buffer || buffer->width != width || buffer->height != height) {
        // Built anew only when the back buffer's size changes; resizing the window alone keeps it.
        buffer.emplace(_drawing->gpu->life(), width, height);
    }
    // Needed in each frame, because show leaves the window's framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, buffer ? buffer->framebuffer.name() : 0);
    glViewport(0, 0, width, height);
}

void Screen::drawOverlay(Overlay& overlay) {
    if (!_drawing) return;
    if (!_drawing->gpu->takeCleared()) clearToBlack();
    GlesCanvas& canvas = _drawing->canvas;
    // Comes before the early return, so that textures also age in frames without an overlay.
    canvas.dropIdleTextures();
    if (overlay.views().empty()) return;
    // The GPU can get on with the engine's share meanwhile. Without an overlay there is nothing to wait for: a flush
    // would only make a surface without a back buffer copy the picture out at once.
    glFlush();
    canvas.begin(_drawing->width(), _drawing->height());
    logErrorsOf([&] { overlay.draw(canvas); });
    // The same canvas makes the copy in show, which a clip left by the overlay could cut.
    canvas.setClip(std::nullopt);
}

void Screen::show() {
    if (!_drawing) return;
    if (const auto& buffer = _drawing->backBuffer) {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window(), &width, &height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Paints the bars that the letterboxed picture leaves free.
        clearToBlack();
        _drawing->canvas.begin(width, height);
        _drawing->canvas.copyRendered(buffer->color.name(), letterbox(buffer->width, buffer->height, width, height));
    }
    SDL_GL_SwapWindow(window());
    // This may destroy the Drawing, so nothing after it may use the context.
    if (glGetError() == CONTEXT_LOST) loseContext();
}

// Reads the framebuffer that is bound, so it belongs between drawing and show, which binds the
// window's own.
Bitmap Screen::readPixels() {
    if (!_drawing) return {};
    const int width = _drawing->width();
    const int height = _drawing->height();
    Bitmap picture(width, height);
    const std::span<Pixel> pixels = picture.editPixels();
    for (int y = 0; y < height; ++y) {
        // GL counts rows from the bottom and a Bitmap from the top: at height 600, row 0 is read
        // from GL row 599.
        glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[std::size_t(y) * width]);
    }
    // The window shows no alpha, whatever the blends have left there.
    for (Pixel& pixel : pixels) pixel.a = 255;
    return picture;
}

}  // namespace platform
