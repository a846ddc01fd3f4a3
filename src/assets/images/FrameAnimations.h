#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/images/Descriptions.h"
#include "platform/Bitmap.h"
#include "vantor/display/MovieClip.h"

namespace skv {

class IContext;
class SkelSprite;

// The frame-by-frame animations. Each is one picture, whose frames all its clips share.
class FrameAnimations : public RefCounted {
public:
    explicit FrameAnimations(IContext& context) : _context(context) {}

    Ref<MovieClip> getAnimation(std::string_view name);
    Ref<SkelSprite> getAvatar(std::string_view name);
    bool isReady(std::string_view name) const;
    void clearTextureAtlas(std::string_view name);
    // Answers whether the animation had a user to drop.
    bool removeUser(std::string_view name);

    // Builds the newest animation whose files are in, if there is one.
    void buildOne();
    bool loading() const;

private:
    struct Animation {
        Ref<FrameList> atlas;
        // Not empty from the first request until the atlas is built.
        std::vector<Ref<MovieClip>> waiting;
        int users = 0;
        // The loaded files, until then.
        std::vector<AnimationFrame> frames;
        platform::Bitmap bitmap;
    };

    void load(const std::string& name);
    void onPictureLoaded(Event& event);
    void cutAvatar(std::string_view name, const Animation& animation);
    static void handOver(Animation& animation, MovieClip& clip);

    IContext& _context;
    ByName<Animation> _animations;
    std::vector<std::string> _animationQueue;
    ByName<Ref<SkelSprite>> _avatars;
};

}  // namespace skv
