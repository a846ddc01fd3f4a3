#pragma once

#include "vantor/Lists.h"
#include "vantor/display/Sprite.h"

namespace vantor {

using FrameList = SharedList<Ref<Frame>>;

// A sprite that shows its frames in turn. It counts render passes, not time, and sends COMPLETE after `playOnce`.
class MovieClip : public Sprite {
public:
    // The list may be shared, and is never changed here.
    void setFrames(FrameList* frames);

    void play() { _playing = true; }
    void stop() { _playing = false; }
    void playOnce();
    bool playing() const { return _playing; }
    // Render passes per frame; 0 or less is ignored.
    void setAnimationSpeed(int passes);

    void render(Layer& layer) override;
    void writeToByteArray(VertexStream& stream) override;
    void destroy() override;

    // For whoever supplies the frames to say that they are in.
    bool ready = false;

private:
    Ref<FrameList> _frames;
    int _animationSpeed = 4;
    int _frameNr = 0;
    bool _playing = false;
    bool _playOnce = false;
};

}  // namespace vantor
