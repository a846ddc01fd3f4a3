// The least a program needs to show a picture: an SDL window of the stage's size with an OpenGL ES 2 context and a
// stencil, which clears and swaps sixty times a second until it is ended. It says "shown" once it has swapped a
// second's worth of frames. The memory bench holds the game's memory against this one's.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 960;
constexpr int STENCIL_BITS = 8;
constexpr Uint32 FRAME_MILLIS = 1000 / 60;
constexpr int FRAMES_BEFORE_SHOWN = 60;

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;

    for (int frame = 1;; ++frame) {
        const Uint32 start = SDL_GetTicks();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (frame == FRAMES_BEFORE_SHOWN) std::printf("shown\n"), std::fflush(stdout);
        if (const Uint32 spent = SDL_GetTicks() - start; spent < FRAME_MILLIS) SDL_Delay(FRAME_MILLIS - spent);
    }
}
