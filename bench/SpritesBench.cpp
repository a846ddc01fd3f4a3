// Ten thousand moving sprites, drawn in turn by the engine, by hand-written GL and by SDL's renderer.
// A frame counts until the GPU has finished it. Ratios are medians over frames that ran side by side.

#include <GLES2/gl2.h>
#include <SDL.h>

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
using platform::Screen;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 960;
constexpr int SPRITES = 10'000;
constexpr int SIDE = 16;
constexpr int WARM_UP_ROUNDS = 20;
constexpr int ROUNDS = 300;

Bitmap spritePicture() {
    return {SIDE, SIDE, platform::Pixel::fromRgb(0xE0A030, 200)};
}

class Contender {
public:
    Contender() {
        platform::Random random(1);
        for (Mote& mote : _motes) {
            mote.at = {random.next() * (WIDTH - SIDE), random.next() * (HEIGHT - SIDE)};
            mote.speed = {random.next() * 4 - 2, random.next() * 4 - 2};
        }
    }
    virtual ~Contender() = default;

    // Remembers the context that the constructor has just made.
    void keepContext() {
        _window = SDL_GL_GetCurrentWindow();
        _context = SDL_GL_GetCurrentContext();
    }
    void makeCurrent() const { SDL_GL_MakeCurrent(_window, _context); }

    bench::Times timeFrame() {
        makeCurrent();
        const bench::Times start = bench::Times::now();
        for (Mote& mote : _motes) {
            mote.at = mote.at + mote.speed;
            if (mote.at.x < 0 || mote.at.x > WIDTH - SIDE) mote.speed.x = -mote.speed.x;
            if (mote.at.y < 0 || mote.at.y > HEIGHT - SIDE) mote.speed.y = -mote.speed.y;
        }
        draw();
        glFinish();
        return bench::Times::now() - start;
    }

protected:
    struct Mote {
        Point at;
        Point speed;
    };

    virtual void draw() = 0;

    std::vector<Mote> _motes{SPRITES};

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

class Engine final : public Contender {
public:
    Engine() {
        _platform.clock = std::make_shared<platform::SystemClock>();
        _platform.loop = std::make_shared<platform::Loop>(*_platform.clock);
        _platform.stage = _stage = std::make_shared<platform::DesktopStage>(platform::Device{}, _host, _overlay,
                                                                            *_platform.loop, Screen::Use::MEASURE);
        _engine = makeRef<Vantor>(_platform);
        _platform.loop->turn();

        const auto layer = _engine->getLayer(LayerType::FAST, BlendType::SCREEN);
        const auto frame = makeRef<Frame>(_engine->createTexture(spritePicture()));
        for (Ref<Sprite>& sprite : _sprites) {
            sprite = makeRef<Sprite>();
            sprite->setTexture(frame);
            layer->addChild(sprite);
        }
    }

private:
    void draw() override {
        for (int i = 0; i < SPRITES; ++i) _sprites[i]->setPosition(_motes[i].at);
        _stage->runFrame();
        RefCounted::freeUnreferenced();
    }

    platform::DesktopHost _host;
    platform::Overlay _overlay;
    platform::Platform _platform;
    std::shared_ptr<platform::DesktopStage> _stage;
    Ref<Vantor> _engine;
    std::vector<Ref<Sprite>> _sprites{SPRITES};
};

// One buffer upload and one draw call.
class RawGl final : public Contender {
public:
    RawGl() {
        const GLuint program = glCreateProgram();
        platform::buildProgram(program,
                               "attribute vec4 position; varying vec2 texel; void main() { texel = position.zw;"
                               " gl_Position = vec4(position.x / 320.0 - 1.0, 1.0 - position.y / 480.0, 0.0, 1.0); }",
                               "precision highp float; uniform sampler2D sheet; varying vec2 texel;"
                               " void main() { gl_FragColor = texture2D(sheet, texel); }");
        glUseProgram(program);
        platform::defineTexture(SIDE, SIDE, spritePicture().pixels().data(), GL_NEAREST);

        std::vector<GLushort> indices;
        for (int quad = 0; quad < SPRITES; ++quad) {
            for (const int corner : {0, 3, 1, 3, 2, 1}) indices.push_back(4 * quad + corner);
        }
        GLuint buffers[2];
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

private:
    void draw() override {
        for (int i = 0; i < SPRITES; ++i) {
            const auto x = float(_motes[i].at.x);
            const auto y = float(_motes[i].at.y);
            _quads[i] = {x, y, 0, 0, x + SIDE, y, 1, 0, x + SIDE, y + SIDE, 1, 1, x, y + SIDE, 0, 1};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, std::span(_quads).size_bytes(), _quads.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 6 * SPRITES, GL_UNSIGNED_SHORT, nullptr);
        SDL_GL_SwapWindow(_screen.window());
    }

    Screen _screen{WIDTH, HEIGHT, Screen::Use::MEASURE};
    std::vector<std::array<float, 16>> _quads{SPRITES};
};

class SdlRenderer final : public Contender {
public:
    SdlRenderer() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_CreateWindowAndRenderer(WIDTH, HEIGHT, SDL_WINDOW_OPENGL, &_window, &_renderer) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE);
        SDL_UpdateTexture(_texture, nullptr, spritePicture().pixels().data(), SIDE * sizeof(platform::Pixel));
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    }
    ~SdlRenderer() override {
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }

private:
    void draw() override {
        SDL_RenderClear(_renderer);
        for (const Mote& mote : _motes) {
            const SDL_FRect place{float(mote.at.x), float(mote.at.y), SIDE, SIDE};
            SDL_RenderCopyF(_renderer, _texture, nullptr, &place);
        }
        SDL_RenderPresent(_renderer);
    }

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
};

struct Entry {
    std::string name;
    Contender& contender;
    std::vector<bench::Times> frames;
    long allocations = 0;
};

void reportAll(std::span<const Entry> entries, const std::string& suffix, double bench::Times::*clock) {
    for (const Entry& entry : entries) {
        std::vector<double> times;
        std::vector<double> ratios;
        for (int round = 0; round < ROUNDS; ++round) {
            times.push_back(entry.frames[round].*clock);
            ratios.push_back(entries.front().frames[round].*clock / times.back());
        }
        bench::report("sprites_" + entry.name + suffix + "_ms", bench::median(times));
        if (&entry != &entries.front()) bench::report("sprites_vs_" + entry.name + suffix, bench::median(ratios));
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
    for (int round = -WARM_UP_ROUNDS; round < ROUNDS; ++round) {
        for (Entry& entry : entries) {
            const long before = allocations;
            const bench::Times frame = entry.contender.timeFrame();
            const long made = allocations - before;
            if (round >= 0) {
                entry.frames.push_back(frame);
                entry.allocations += made;
            }
        }
    }
    reportAll(entries, "", &bench::Times::wall);
    reportAll(entries, "_cpu", &bench::Times::cpu);
    bench::report("sprites_engine_allocations_per_frame", double(entries.front().allocations) / ROUNDS);
}
