/*
 * Collects the cut-out clips of the tree anew for each draw, then sets program and blending once
 * for all of them, and draws each clip at its global place.
 */
#include "vantor/render/GPUMovieClipLayer.h"

#include "vantor/display/GPUMovieClip.h"

namespace vantor {
namespace {

constexpr int DRAWS_PER_STEP = 2;

}  // namespace

GPUMovieClipLayer::GPUMovieClipLayer(Renderer& renderer) : Layer(BlendType::SCREEN, renderer) {
    setStandardMode();
}

void GPUMovieClipLayer::draw() {
    if (!visible()) return;
    _displayList.clear();
    drawChildren();

    if (!_displayList.empty()) {
        _renderer->changeState(_program, true, false);
        _renderer->setBlendType(BlendType::SCREEN);
    }
    for (GPUMovieClip* clip : _displayList) {
        // Draws 0 and 1 show frame 0, draws 2 and 3 frame 1. All clips share the count, which
        // stands still while the layer is invisible.
        clip->setFrame(_framecount / DRAWS_PER_STEP);
        clip->draw(*_renderer, clip->globalX(), clip->globalY(), clip->scaleX(), clip->scaleY());
    }
    ++_framecount;
}

}  // namespace vantor
