// Ten thousand moving sprites cut from one sheet, drawn in turn by the engine, by hand-written GL and by SDL's own
// renderer, each in a context of its own. A frame counts until one pixel of it has been read back, so that the GPU
// has finished it. Rounds take the three in a changing order, and each ratio is the median of the ratios of one
// round; the spread is that of the medians of five runs of rounds.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Measure.h"
#include "platform/Device.h"
#include "platform/Loop.h"
#include "platform/Overlay.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopStage.h"
#include "platform/desktop/GlObjects.h"
#include "platform/desktop/SystemClock.h"
#include "vantor/Vantor.h"
#include "vantor/display/Sprite.h"
#include "vantor/render/Layer.h"

// Every allocation of the program's own code, so that a steady frame can show that it makes none.
std::atomic<long> allocations;

void* operator new(std::size_t bytes) {
    ++allocations;
    // malloc may answer null for zero bytes, which would pass for a failure here, so an empty
    // request asks for one byte.
    if (void* memory = std::malloc(bytes ? bytes : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace vantor;
using platform::Pixel;
using platform::Screen;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 960;
constexpr int SPRITES = 10'000;
// The sheet is a grid of cells, and each sprite shows one of them.
constexpr int SHEET = 64;
constexpr int SIDE = 16;
// SIDE has to divide SHEET evenly. Here 64 / 16 gives 4 cells a row and 16 cells in all.
constexpr int CELLS_A_ROW = SHEET / SIDE;
constexpr int CELLS = CELLS_A_ROW * CELLS_A_ROW;
constexpr int WARM_UP_ROUNDS = 20;
constexpr int RUNS = 5;
constexpr int ROUNDS_A_RUN = 300;

// Opaque cells of different colours, each with a translucent rim, so that blending has work to do.
Bitmap sheet() {
    Bitmap picture(SHEET, SHEET);
    const std::span<Pixel> pixels = picture.editPixels();
    for (int y = 0; y < SHEET; ++y) {
        for (int x = 0; x < SHEET; ++x) {
            // The pixel at x 20, y 40 lies in row 2, column 1, which is cell 2 * 4 + 1 = 9.
            const int cell = y / SIDE * CELLS_A_ROW + x / SIDE;
            const bool rim = x % SIDE == 0 || y % SIDE == 0 || x % SIDE == SIDE - 1 || y % SIDE == SIDE - 1;
            const auto alpha = std::uint8_t(rim ? 128 : 255);
            // No colour channel carries into the next: the last cell, 15, comes to 0xD4A87C. More
            // cells or larger steps would need this checked again.
            const std::uint32_t rgb = 0x203040 + 0x0C0804 * std::uint32_t(cell);
            Pixel pixel = Pixel::fromRgb(rgb);
            // The colours are multiplied by alpha beforehand, as the GL_ONE blending in RawGl
            // expects. A red of 212 on the rim becomes 212 * 128 / 255 = 106.
            pixel = {std::uint8_t(pixel.r * alpha / 255), std::uint8_t(pixel.g * alpha / 255),
                     std::uint8_t(pixel.b * alpha / 255), alpha};
            pixels[std::size_t(y) * SHEET + x] = pixel;
        }
    }
    return picture;
}

// The cell's top-left corner in the sheet, in pixels.
Point cellCorner(int sprite) {
    // Sprites beyond the sixteenth start over at cell 0. Sprite 25 shows cell 9, whose corner is x
    // 16, y 32.
    const int cell = sprite % CELLS;
    return {double(cell % CELLS_A_ROW * SIDE), double(cell / CELLS_A_ROW * SIDE)};
}

// Holds what the three ways of drawing share: the motes, the remembered context and the timed
// frame. A subclass makes its window and context while it is constructed and draws one whole
// frame, presenting included, in draw().
class Contender {
public:
    Contender() {
        // The fixed seed gives each contender the same places and speeds, so that they all draw
        // the same scene.
        platform::Random random(1);
        for (Mote& mote : _motes) {
            mote.at = {random.next() * (WIDTH - SIDE), random.next() * (HEIGHT - SIDE)};
            mote.speed = {random.next() * 4 - 2, random.next() * 4 - 2};
        }
    }
    virtual ~Contender() = default;

    // Remembers the context that the constructor has just made.
    void keepContext() {
        // This has to run before the next contender is constructed, because that one makes its own
        // context current.
        _window = SDL_GL_GetCurrentWindow();
        _context = SDL_GL_GetCurrentContext();
    }

    bench::Times timeFrame() {
        // The switch of context comes before the clock is read, so that its cost is not charged to
        // the contender.
        SDL_GL_MakeCurrent(_window, _context);
        const bench::Times start = bench::Times::now();
        for (Mote& mote : _motes) {
            mote.at = mote.at + mote.speed;
            // A mote is turned only after it has crossed the edge, and the next step brings it
            // back: at x -1 with speed -2 it turns to 2 and goes on to x 1.
            if (mote.at.x < 0 || mote.at.x > WIDTH - SIDE) mote.speed.x = -mote.speed.x;
            if (mote.at.y < 0 || mote.at.y > HEIGHT - SIDE) mote.speed.y = -mote.speed.y;
        }
        draw();
        // The value read is not used; only the wait for it matters. The array lives on the stack
        // and so adds nothing to the count of allocations.
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return bench::Times::now() - start;
    }

protected:
    struct Mote {
        Point at;
        Point speed;
    };

    virtual void draw() = 0;

    // An int does not convert to a Mote, so the braces give a length: ten thousand motes, not a
    // list of one.
    std::vector<Mote> _motes{SPRITES};

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

// Draws through the engine on a real desktop stage. The constructor builds the sprites once; a
// frame then only moves them, runs the stage and frees what is no longer referenced, all within
// the measured time.
class Engine final : public Contender {
public:
    Engine() {
        _platform.clock = std::make_shared<platform::SystemClock>();
        _platform.loop = std::make_shared<platform::Loop>(*_platform.clock);
        // The loop needs the clock, the stage needs the loop, and the engine takes the finished
        // platform, which fixes this order. The stage is kept under its own type as well, so that
        // draw() can call runFrame().
        _platform.stage = _stage = std::make_shared<platform::DesktopStage>(platform::Device{}, _host, _overlay,
                                                                            *_platform.loop, Screen::Use::MEASURE);
        _engine = makeRef<Vantor>(_platform);
        _platform.loop->turn();

        const auto layer = _engine->getLayer(LayerType::FAST, BlendType::SCREEN);
        const Ref<VantorTexture> texture = _engine->createTexture(sheet());
        for (int i = 0; i < SPRITES; ++i) {
            // Each sprite has a frame of its own, but all the frames cut from the one texture.
            const auto frame = makeRef<Frame>(texture);
            const Point corner = cellCorner(i);
            frame->setRegion({corner.x, corner.y, SIDE, SIDE});
            _sprites[i] = makeRef<Sprite>();
            _sprites[i]->setTexture(frame);
            layer->addChild(_sprites[i]);
        }
    }

private:
    void draw() override {
        for (int i = 0; i < SPRITES; ++i) _sprites[i]->setPosition(_motes[i].at);
        _stage->runFrame();
        RefCounted::freeUnreferenced();
    }

    // Members are destroyed from the last to the first, so the sprites and the engine go before
    // the stage, the platform and the host beneath them.
    platform::DesktopHost _host;
    platform::Overlay _overlay;
    platform::Platform _platform;
    std::shared_ptr<platform::DesktopStage> _stage;
    Ref<Vantor> _engine;
    std::vector<Ref<Sprite>> _sprites{SPRITES};
};

// What a programmer would write by hand for this one scene: one buffer upload and one draw call.
class RawGl final : public Contender {
public:
    RawGl() {
        const GLuint program = glCreateProgram();
        // Each vertex is x and y in pixels, then its place in the sheet. The divisors 320 and 480
        // are half of WIDTH and HEIGHT and must change with them: x 640 becomes 1, and y 960
        // becomes -1. The sampler is never set, since a uniform starts at 0, the texture unit in
        // use.
        platform::buildProgram(program,
                               "attribute vec4 position; varying vec2 texel; void main() { texel = position.zw;"
                               " gl_Position = vec4(position.x / 320.0 - 1.0, 1.0 - position.y / 480.0, 0.0, 1.0); }",
                               "precision highp float; uniform sampler2D sheet; varying vec2 texel;"
                               " void main() { gl_FragColor = texture2D(sheet, texel); }");
        // This state is set once and stays, because the context is the contender's own. draw()
        // relies on the program, texture, buffers and blending still being in place.
        glUseProgram(program);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        platform::defineTexture(SHEET, SHEET, sheet().pixels().data(), GL_NEAREST);

        std::vector<GLushort> indices;
        for (int quad = 0; quad < SPRITES; ++quad) {
            // Corners run clockwise from the top left, as draw() writes them. Quad 2 gives 8, 11,
            // 9 and 11, 10, 9. The highest index is 4 * 9999 + 3 = 39999; 16 bits would suffice
            // for 16384 sprites at most.
            for (const int corner : {0, 3, 1, 3, 2, 1}) indices.push_back(GLushort(4 * quad + corner));
        }
        GLuint buffers[2];
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // The pointer is tied to the buffer bound now, buffers[0]. Stride 0 means that the
        // vertices are packed, 16 bytes each.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

private:
    void draw() override {
        constexpr float CELL = float(SIDE) / SHEET;
        for (int i = 0; i < SPRITES; ++i) {
            const auto x = float(_motes[i].at.x);
            const auto y = float(_motes[i].at.y);
            const Point corner = cellCorner(i);
            const auto u = float(corner.x / SHEET);
            const auto v = float(corner.y / SHEET);
            // Four vertices of four floats. Sprite 9 has u from 0.25 to 0.5 and v from 0.5 to
            // 0.75.
            _quads[i] = {x,        y,        u,        v,        x + SIDE, y,        u + CELL, v,
                         x + SIDE, y + SIDE, u + CELL, v + CELL, x,        y + SIDE, u,        v + CELL};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        // Giving the buffer new storage each frame lets the driver avoid waiting for a draw that
        // still reads the old one.
        glBufferData(GL_ARRAY_BUFFER, std::span(_quads).size_bytes(), _quads.data(), GL_STREAM_DRAW);
        // With an index buffer bound, the null pointer is an offset of zero into it.
        glDrawElements(GL_TRIANGLES, 6 * SPRITES, GL_UNSIGNED_SHORT, nullptr);
        SDL_GL_SwapWindow(_screen.window());
    }

    // Members are made before the constructor's body runs, so a context exists by the time of its
    // first GL call.
    Screen _screen{WIDTH, HEIGHT, Screen::Use::MEASURE};
    std::vector<std::array<float, 16>> _quads{SPRITES};
};

// SDL's renderer as its own users drive it: its GL ES 2 driver with batching, one copy call a sprite.
class SdlRenderer final : public Contender {
public:
    SdlRenderer() {
        // Both hints have to be set before the renderer is created, as that is when SDL chooses
        // the driver.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_CreateWindowAndRenderer(WIDTH, HEIGHT, 0, &_window, &_renderer) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        // A hint is only a wish, and SDL may fall back to another driver. The figures would then
        // compare something else, so the bench stops.
        if (SDL_RendererInfo info{};
            SDL_GetRendererInfo(_renderer, &info) != 0 || info.name != std::string("opengles2")) {
            throw std::runtime_error("SDL's renderer is not its GL ES 2 one");
        }
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SHEET, SHEET);
        // The last argument is the length of a row in bytes. The temporary picture lives until the
        // call ends, and SDL copies its pixels.
        SDL_UpdateTexture(_texture, nullptr, sheet().pixels().data(), SHEET * sizeof(Pixel));
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    }
    ~SdlRenderer() override {
        // The texture belongs to the renderer and the renderer to the window, so they are
        // destroyed in this order.
        SDL_DestroyTexture(_texture);
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }

private:
    void draw() override {
        SDL_RenderClear(_renderer);
        for (int i = 0; i < SPRITES; ++i) {
            const Point corner = cellCorner(i);
            const SDL_Rect cell{int(corner.x), int(corner.y), SIDE, SIDE};
            // SDL_Rect holds whole numbers, so the fraction of a position is dropped here.
            const SDL_Rect place{int(_motes[i].at.x), int(_motes[i].at.y), SIDE, SIDE};
            SDL_RenderCopy(_renderer, _texture, &cell, &place);
        }
        SDL_RenderPresent(_renderer);
    }

    // Separate from the private member of the same name in Contender, which keepContext() fills.
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
};

// One contender's results. frames holds the recorded rounds in order, so the same index in two
// entries means the same round.
struct Entry {
    std::string name;
    Contender& contender;
    std::vector<bench::Times> frames;
    long allocations = 0;
};

// The median, over the rounds in [first, end), of the engine's time over the other's.
double medianRatio(const Entry& engine, const Entry& other, int first, int end, double bench::Times::*clock) {
    // Dividing within a round lets a slowdown that hits the whole round cancel out: 2 ms over 1 ms
    // and 4 ms over 2 ms both give 2. Below 1, the engine was faster.
    std::vector<double> ratios;
    for (int round = first; round < end; ++round)
        ratios.push_back(engine.frames[round].*clock / other.frames[round].*clock);
    return bench::median(ratios);
}

void reportAll(std::span<const Entry> entries, const std::string& suffix, double bench::Times::*clock) {
    constexpr int ROUNDS = RUNS * ROUNDS_A_RUN;
    // The engine has to come first in the span, as the others are measured against it.
    const Entry& engine = entries.front();
    for (const Entry& entry : entries) {
        std::vector<double> times;
        for (const bench::Times& frame : entry.frames) times.push_back(frame.*clock);
        bench::report("sprites_" + entry.name + suffix + "_ms", bench::median(times));
        if (&entry == &engine) continue;

        const std::string name = "sprites_vs_" + entry.name + suffix;
        bench::report(name, medianRatio(engine, entry, 0, ROUNDS, clock));
        std::vector<double> runs;
        for (int run = 0; run < RUNS; ++run) {
            // Run 2 takes the rounds from 600 to 899.
            runs.push_back(medianRatio(engine, entry, run * ROUNDS_A_RUN, (run + 1) * ROUNDS_A_RUN, clock));
        }
        bench::report(name + "_spread", std::ranges::max(runs) - std::ranges::min(runs));
    }
}

}  // namespace

int main() {
    Engine engine;
    engine.keepContext();
    RawGl rawGl;
    rawGl.keepContext();
    SdlRenderer sdlRenderer;
    sdlRenderer.keepContext();

    std::array<Entry, 3> entries{{{"engine", engine}, {"raw_gl", rawGl}, {"sdl_renderer", sdlRenderer}}};
    // Each contender in turn goes first, since the one that follows another may find its caches warmer or colder.
    std::array<Entry*, 3> order{&entries[0], &entries[1], &entries[2]};
    // Rounds below zero warm up and leave no record, so each entry ends with 5 * 300 = 1500
    // frames.
    for (int round = -WARM_UP_ROUNDS; round < RUNS * ROUNDS_A_RUN; ++round) {
        std::rotate(order.begin(), order.begin() + 1, order.end());
        for (Entry* entry : order) {
            const long before = allocations;
            const bench::Times frame = entry->contender.timeFrame();
            // Taken before push_back, whose own allocations would otherwise be counted.
            const long made = allocations - before;
            if (round >= 0) {
                entry->frames.push_back(frame);
                entry->allocations += made;
            }
        }
    }
    reportAll(entries, "", &bench::Times::wall);
    reportAll(entries, "_cpu", &bench::Times::cpu);
    bench::report("sprites_engine_allocations_per_frame", double(entries.front().allocations) / (RUNS * ROUNDS_A_RUN));
}
