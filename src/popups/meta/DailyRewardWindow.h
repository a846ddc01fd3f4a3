#pragma once

#include "meta/DailyReward.h"
#include "ui/windows/Window.h"

namespace skv {

class DailyRewardSlot;

// What the three windows of the daily reward have in common.
class DailyRewardWindow : public Window {
protected:
    static constexpr Box TITLE{30, 26, WIDTH - 60, 60};
    static constexpr Box SUBTITLE{30, 92, WIDTH - 60, 60};

    DailyRewardWindow(IContext& context, Skin skin);

    // Centred on TITLE, moved by `shift`.
    StyledTextField* addHeadline(const Caption& caption, std::string_view style, FontFormat format, double scale,
                                 double shift = 0);
    void addBottomLine(int textId, double extraWidth = 0);
    // The last day's card, alone in the middle.
    DailyRewardSlot* addResidentCard(const DailyReward& reward, int middlePieces);
};

}  // namespace skv
