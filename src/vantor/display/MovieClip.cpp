#include "vantor/display/MovieClip.h"

namespace vantor {

void MovieClip::setFrames(FrameList* frames) {
    _frames = frames;
    if (frames && !frames->empty()) _frame = frames->front();
}

void MovieClip::playOnce() {
    _playOnce = true;
    _frameNr = 0;
    play();
}

void MovieClip::setAnimationSpeed(int passes) {
    if (passes > 0) _animationSpeed = passes;
}

void MovieClip::render(Layer& layer) {
    if (!visible() || !_frames || _frames->empty()) return;
    const int frames = count(*_frames);
    _frame = (*_frames)[_frameNr / _animationSpeed % frames];
    Sprite::render(layer);

    if (!_playing) return;
    ++_frameNr;
    if (_playOnce && _frameNr == _animationSpeed * frames) {
        stop();
        dispatch(Event::COMPLETE);
    }
}

void MovieClip::writeToByteArray(VertexStream& stream) {
    if (_frame) writeQuad(stream, Point{} - _frame->offset);
}

void MovieClip::destroy() {
    stop();
    // The frames belong to every clip of this animation, so the one on show must keep its texture.
    _frame = nullptr;
    _frames = nullptr;
    Sprite::destroy();
}

}  // namespace vantor
