#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vantor/display/DisplayObject.h"

namespace pugi {
class xml_document;
}

namespace vantor {

class Renderer;
class VantorTexture;

// One transform per frame. The all-zero transform is an empty frame, in which the node is invisible.
class GPUMovieClipAnimationTrack : public RefCounted {
public:
    int length() const { return static_cast<int>(matrix.size()); }
    void addEmptyFrame() { matrix.push_back({0, 0, 0, 0, 0, 0}); }
    void fillPreceedingFrames(int frames);
    bool isFrameVisible(int frame) const;

    std::vector<Matrix> matrix;
};

// The loaded source of a cut-out animation.
class GPUMovieClipDescription : public RefCounted {
public:
    void destroy();

    // The sheet's size in pixels.
    int width = 0;
    int height = 0;
    Ref<VantorTexture> texture;
    std::shared_ptr<pugi::xml_document> xml;
};

// A part's transform for each frame, as the vertex program takes it: a, c, 0, tx, b, d, 0, ty. Parts that move
// alike, such as one limb of every figure in the same move, share one table.
class GPUMovieClipFrames {
public:
    static constexpr int FLOATS_PER_FRAME = 8;

    explicit GPUMovieClipFrames(std::span<const Matrix> matrices = {});

    int count() const { return static_cast<int>(_floats.size()) / FLOATS_PER_FRAME; }
    std::span<const float, FLOATS_PER_FRAME> at(int frame) const {
        return std::span(_floats).subspan(std::size_t(frame) * FLOATS_PER_FRAME).first<FLOATS_PER_FRAME>();
    }
    void add(const Matrix& matrix);

private:
    std::vector<float> _floats;
};

// A cut-out animation, drawn by a MOVIECLIP layer: rectangles of one sheet, each with a transform per frame.
// The one class is both the holder, which goes into the display tree, and the parts in the holder's `list`.
class GPUMovieClip : public DisplayObject {
public:
    // A cut-out clip moves whenever it is drawn, so these two do nothing.
    void play() {}
    void stop() {}

    // Hands the layer's step number to the holder and its parts.
    void setFrame(int step);
    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int step);
    // Layer steps per animation frame, for the holder and its parts.
    void setAnimationSpeed(double steps);

    // For building a part by hand: its size in pixels, and one more frame, which the part then has to itself.
    using DisplayObject::setScale;
    void setScale(double width, double height);
    void addFrameMatrix(const Matrix& matrix);

    // Sets `colorVec` only, so a clip never counts as highlighted.
    void setColor(double r, double g, double b) override;
    double width() const override;
    double height() const override;
    // The box follows the last draw, not the current position.
    bool collision(double x, double y) override;
    void render(Layer& layer) override;
    void draw(Renderer& renderer, double x, double y, double scaleX, double scaleY);

    // The holder.
    std::string animationName;
    std::vector<Ref<GPUMovieClip>> list;
    Ref<VantorTexture> baseTexture;
    // The x, y, scale x and scale y of the last draw.
    std::array<float, 4> position{};
    std::array<float, 4> colorVec{GREYED, GREYED, GREYED, 1};

    // A part.
    std::string name;
    Ref<VantorTexture> texture;
    double bitmapScaleX = 1;
    double bitmapScaleY = 1;
    // u, v, u size, v size; width, height, 1, 1; the scaled offset (written when drawn), 0, 0.
    std::array<float, 12> uvs{0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0};
    std::shared_ptr<const GPUMovieClipFrames> frames;
    // The anchor, in sheet pixels.
    Point offset;

    // The node tree of a description, which drawing does not use.
    Weak<GPUMovieClip> gpuParent;
    Ref<GPUMovieClipAnimationTrack> track;
    int totalFrames = 0;
    int childrenCount = 0;
    std::map<std::string, Ref<GPUMovieClip>> childNodes;
    std::map<std::string, Ref<GPUMovieClipAnimationTrack>> tracks;
    std::vector<std::vector<Ref<GPUMovieClip>>> framesChildren;

private:
    void drawChild(Renderer& renderer, double scaleX, double scaleY);

    int _currentFrame = 0;
    int _lastFrame = 0;
    int _lastRenderedFrame = 0;
    double _animationSpeed = 1;
    // Steps received and not yet turned into frames.
    double _d = 0;
};

}  // namespace vantor
