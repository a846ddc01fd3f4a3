/*
 * Builds the shader programs of a GPU context from a table of recipes, and finds the one for a
 * state, a texture kind and a translucency. A recipe joins a vertex stage, a factor for the texel
 * and an addressing mode. STATE_TABLE holds positions in RECIPES, and its rows follow the order of
 * Renderer::State, so the three must be changed together.
 */
#include "vantor/render/Programs.h"

#include <string_view>

#include "platform/Text.h"

namespace vantor {
namespace {

using platform::Addressing;

// The colour attribute comes as alpha, red, green, blue.
constexpr std::string_view BATCH = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec4 vc[10];
varying vec2 texel;
varying vec4 tint;
void main() {
    vec4 point = vec4(position, 0.0, 1.0);
    gl_Position = vec4(dot(vc[0], point), dot(vc[1], point), 0.0, 1.0);
    texel = uv;
    tint = color.yzwx;
})";

// Places one part of a cut-out clip, given a corner of the unit quad.
constexpr std::string_view CLIP = R"(
attribute vec2 position;
uniform vec4 vc[10];
varying vec2 texel;
void main() {
    vec4 local = vec4(position * vc[7].xy, 0.0, 1.0);
    vec2 placed = vec2(dot(vc[4], local), dot(vc[5], local)) * vc[9].zw + vc[9].xy + vc[8].xy;
    vec4 point = vec4(placed, 0.0, 1.0);
    gl_Position = vec4(dot(vc[0], point), dot(vc[1], point), 0.0, 1.0);
    texel = vc[6].xy + position * vc[6].zw;
})";

// A fragment stage is the texel times something.
struct Factor {
    // Stands before main and declares what the product reads. BATCH writes `tint`, CLIP does not,
    // so a CLIP recipe can only take a factor that does without it.
    std::string_view declaration;
    std::string_view product;
};

constexpr Factor PLAIN{"", ""};
// Scales the texel's alpha and leaves its colour: at a tint alpha of 0.5, (r, g, b, a) becomes (r,
// g, b, a / 2).
constexpr Factor FADED{"varying vec4 tint;", " * vec4(1.0, 1.0, 1.0, tint.a)"};
constexpr Factor TINTED{"varying vec4 tint;", " * tint"};
// A uniform, so one colour holds for everything in a draw call, whereas `tint` comes with each
// vertex.
constexpr Factor CLIP_TINTED{"uniform vec4 fc0;", " * fc0"};

struct Recipe {
    std::string_view vertexStage;
    Factor factor;
    Addressing addressing;
};

constexpr std::array<Recipe, Programs::COUNT> RECIPES{{
    {BATCH, PLAIN, Addressing::REPEAT},
    {BATCH, FADED, Addressing::REPEAT},
    {BATCH, PLAIN, Addressing::CLAMP},
    {BATCH, FADED, Addressing::CLAMP},
    {BATCH, PLAIN, Addressing::CLAMP},
    {BATCH, TINTED, Addressing::CLAMP},
    {BATCH, PLAIN, Addressing::CLAMP},
    {BATCH, TINTED, Addressing::CLAMP},
    {BATCH, TINTED, Addressing::REPEAT},
    {BATCH, TINTED, Addressing::REPEAT},
    {CLIP, PLAIN, Addressing::CLAMP},
    {CLIP, CLIP_TINTED, Addressing::CLAMP},
}};

// The recipe for each state: uncompressed opaque and translucent, then compressed opaque and translucent.
constexpr std::size_t STATE_TABLE[][2][2] = {
    {{0, 1}, {2, 3}},      // STANDARD
    {{4, 5}, {6, 7}},      // LINEAR
    {{8, 8}, {9, 9}},      // COLOR
    {{10, 10}, {10, 10}},  // MOVIECLIP
    {{11, 11}, {11, 11}},  // MOVIECLIP_COLOR
};

// For PLAIN both insertions are empty and the texel is the result; for TINTED the last statement
// reads texture2D(sheet, texel) * tint.
std::string fragmentStage(const Factor& factor) {
    return platform::concat("precision highp float; uniform sampler2D sheet; varying vec2 texel; ", factor.declaration,
                            " void main() { gl_FragColor = texture2D(sheet, texel)", factor.product, "; }");
}

}  // namespace

Programs::Programs(platform::Gpu& gpu) {
    for (std::size_t i = 0; i < COUNT; ++i) {
        const Recipe& recipe = RECIPES[i];
        _programs[i] = gpu.createProgram(recipe.vertexStage, fragmentStage(recipe.factor), recipe.addressing);
    }
}

platform::GpuProgram* Programs::find(Renderer::State state, bool compressed, bool alpha) const {
    // The flags index as 0 and 1: STANDARD, compressed and translucent, gives entry 3, which is
    // BATCH with FADED and CLAMP. For the two clip states the flags make no difference.
    return _programs[STATE_TABLE[state][compressed][alpha]].get();
}

}  // namespace vantor
