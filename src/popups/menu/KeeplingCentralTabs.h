#pragma once

#include <vector>

#include "ui/SkelSprite.h"

namespace skv {

class ScrollContainer;

// A page of the guide, under its title.
class KeeplingCentralTab : public SkelSprite {
public:
    // The picture on its bookmark.
    std::string_view iconName() const { return _iconName; }

protected:
    KeeplingCentralTab(IContext& context, std::string_view iconName, int titleId);

private:
    std::string_view _iconName;
};

// About the present season, with a button to its store page where there is one.
class SkelvaneSeasonTab final : public KeeplingCentralTab {
public:
    explicit SkelvaneSeasonTab(IContext& context);

private:
    void openStorePage();
};

// The scrolling glossary.
class KeeplingLingoTab final : public KeeplingCentralTab {
public:
    explicit KeeplingLingoTab(IContext& context);

    void setEnableSlide(bool enabled);
    // Scrolls, and hides the entries that are out of view.
    void tick();

private:
    Ref<ScrollContainer> _list;
    std::vector<Ref<SkelSprite>> _entries;
};

}  // namespace skv
