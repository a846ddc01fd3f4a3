/*
 * Advances and draws cut-out clips. Steps reach the holder through setFrame, which passes them to
 * its parts, and each part turns them into a frame of its own table. render queues the holder on
 * the layer; draw sets the state common to the whole clip and has each part issue its quad. Parts
 * count on from the frame they last drew, so drawing is itself a step of the animation.
 */
#include "vantor/display/GPUMovieClip.h"

#include "vantor/Lists.h"
#include "vantor/Numbers.h"
#include "vantor/render/Layer.h"
#include "vantor/render/Programs.h"

namespace vantor {
namespace {

// Places in a part's `uvs`.
constexpr int SIZE_FLOAT = 4;
constexpr int OFFSET_FLOAT = 8;

}  // namespace

void GPUMovieClipAnimationTrack::fillPreceedingFrames(int frames) {
    while (length() < frames) addEmptyFrame();
}

bool GPUMovieClipAnimationTrack::isFrameVisible(int frame) const {
    if (frame < 0 || frame >= length()) return false;
    const Matrix& transform = matrix[frame];
    // Translation is ignored: with these four at zero the part collapses to a point wherever tx
    // and ty put it.
    return transform.a != 0 || transform.b != 0 || transform.c != 0 || transform.d != 0;
}

GPUMovieClipFrames::GPUMovieClipFrames(std::span<const Matrix> matrices) {
    _floats.reserve(matrices.size() * FLOATS_PER_FRAME);
    for (const Matrix& matrix : matrices) add(matrix);
}

void GPUMovieClipFrames::add(const Matrix& matrix) {
    for (const double value : {matrix.a, matrix.c, 0.0, matrix.tx, matrix.b, matrix.d, 0.0, matrix.ty}) {
        _floats.push_back(float(value));
    }
}

void GPUMovieClipDescription::destroy() {
    if (texture) texture->dispose();
    xml = nullptr;
}

void GPUMovieClip::setFrame(int step) {
    setCurrentFrame(step);
    for (GPUMovieClip* part : list) part->setCurrentFrame(step);
}

void GPUMovieClip::setCurrentFrame(int step) {
    _d += step - _lastFrame;
    _lastFrame = step;
    const int frames = this->frames ? this->frames->count() : 0;
    // Without a table, as in a holder, there is nothing to wrap around and the step itself is
    // kept.
    if (frames == 0) {
        _currentFrame = step;
        return;
    }
    const int advance = roundDown(_d / _animationSpeed);
    // Carries the unused steps: at speed 2, one step gives advance 0 and leaves 1, and the next
    // gives advance 1 and leaves 0. A negative advance wraps below: with 10 frames, last drawn 1
    // and advance -3, the result is 8.
    _d -= advance * _animationSpeed;
    // A clip that moves to a younger layer is handed a smaller step than its last.
    _currentFrame = (_lastRenderedFrame + advance % frames + frames) % frames;
}

void GPUMovieClip::setAnimationSpeed(double steps) {
    // A divisor in setCurrentFrame, so it must not be 0.
    _animationSpeed = steps;
    for (GPUMovieClip* part : list) part->setAnimationSpeed(steps);
}

void GPUMovieClip::setScale(double width, double height) {
    uvs[SIZE_FLOAT] = float(width);
    uvs[SIZE_FLOAT + 1] = float(height);
}

void GPUMovieClip::addFrameMatrix(const Matrix& matrix) {
    // Other parts may share the table, so it is copied and replaced, never extended in place.
    auto grown = std::make_shared<GPUMovieClipFrames>(frames ? *frames : GPUMovieClipFrames());
    grown->add(matrix);
    frames = std::move(grown);
}

void GPUMovieClip::setColor(double r, double g, double b) {
    colorVec = {float(r), float(g), float(b), 1};
}

double GPUMovieClip::width() const {
    return list.empty() ? bitmapScaleX : list.front()->bitmapScaleX;
}

double GPUMovieClip::height() const {
    return list.empty() ? bitmapScaleY : list.front()->bitmapScaleY;
}

bool GPUMovieClip::collision(double x, double y) {
    // Until the first draw these are all zero and the box has no area.
    const auto [left, top, drawnScaleX, drawnScaleY] = position;
    return Rectangle{left, top, width() * drawnScaleX, height() * drawnScaleY}.spans(x, y);
}

void GPUMovieClip::render(Layer& layer) {
    if (!visible() || destroyed()) return;
    layer.addClip(*this);
    DisplayObject::render(layer);
}

void GPUMovieClip::draw(Renderer& renderer, double x, double y, double scaleX, double scaleY) {
    if (list.empty() || !baseTexture || !renderer.setTexture(*baseTexture)) return;
    renderer.bindUnitQuad();
    position = {float(x), float(y), float(scaleX), float(scaleY)};
    // Place and colour are set once and serve the whole list; drawChild adds what differs from
    // part to part.
    renderer.getGpuContext()->setVertexConstants(Programs::CLIP_PLACE, position);
    renderer.getGpuContext()->setFragmentConstant(colorVec);
    for (GPUMovieClip* part : list) part->drawChild(renderer, scaleX, scaleY);
}

void GPUMovieClip::drawChild(Renderer& renderer, double scaleX, double scaleY) {
    if (!texture || !frames || frames->count() == 0) return;
    // setCurrentFrame adds its next advance to this value, so without it the clip would not get
    // beyond its first frames.
    _lastRenderedFrame = _currentFrame;
    // Wrapped again because `frames` is public and may have been swapped for a shorter table since
    // the last step.
    const int frame = _currentFrame % frames->count();
    if (frame < 0) return;

    // Shifts the quad so that its anchor falls on the origin: an anchor at 10 with scale 2 gives
    // -20.
    uvs[OFFSET_FLOAT] = float(-offset.x * scaleX);
    uvs[OFFSET_FLOAT + 1] = float(-offset.y * scaleY);
    platform::Gpu& gpu = *renderer.getGpuContext();
    gpu.setVertexConstants(Programs::PART_MATRIX, frames->at(frame));
    gpu.setVertexConstants(Programs::PART_BLOCK, uvs);
    renderer.drawUnitQuad();
}

}  // namespace vantor
