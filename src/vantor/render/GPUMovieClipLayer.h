#pragma once

#include <vector>

#include "vantor/render/Layer.h"

namespace vantor {

// Draws cut-out clips and nothing else, and moves them on by one step for every two draws.
class GPUMovieClipLayer final : public Layer {
public:
    explicit GPUMovieClipLayer(Renderer& renderer);

    void setStandardMode() override { _program = Renderer::MOVIECLIP; }
    // There is no linear program for clips.
    void setLinearMode() override {}
    void setTutorialMode() override { _program = Renderer::MOVIECLIP_COLOR; }

    void draw() override;
    void addBatch(DisplayObject&) override {}
    void addClip(GPUMovieClip& clip) override { _displayList.push_back(&clip); }

private:
    std::vector<GPUMovieClip*> _displayList;
    int _framecount = 0;
};

}  // namespace vantor
