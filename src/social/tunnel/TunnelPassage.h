#pragma once

#include <array>

#include "ui/SkelSprite.h"

namespace skv {

// The endless tunnel of the loading walk: three segments, of which the first moves ahead once it has been passed.
class TunnelPassage final : public RefCounted {
public:
    static constexpr double SEGMENT_WIDTH = 627;
    static constexpr double TOP = 520;

    explicit TunnelPassage(IContext& context);

    const SkelSprite& first() const { return *_segments.front().back; }
    const SkelSprite& last() const { return *_segments.back().back; }

    void recycle();
    void moveBy(double distance);
    // The row of shafts begins where the last segment stands.
    void showLast(bool visible);
    void setHighlighted(bool highlighted);

private:
    struct Segment {
        void moveBy(double distance) const;

        Ref<SkelSprite> back;
        Ref<SkelSprite> front;
    };

    std::array<Segment, 3> _segments;
};

}  // namespace skv
