#pragma once

#include "ui/SkelSprite.h"

namespace skv {

class Throbber;

// A framed advertisement from the static content host. It stays empty when there is none to be had.
class Teaser : public SkelSprite {
public:
    explicit Teaser(IContext& context);

    void load();
    void tick(double elapsedMillis);

private:
    // The lines are the picture's path, the title, the subtitle and the body.
    void show(const std::vector<std::string>& lines);
    void showPicture(SkelSprite& picture);
    std::string host() const;

    Ref<SkelSprite> _panel;
    Ref<Throbber> _throbber;
};

}  // namespace skv
