/*
 * Builds the pieces that the daily reward windows have in common. The constructor puts up a
 * background 456 high and centres it, and each helper then adds one piece at a fixed place.
 */
#include "popups/meta/DailyRewardWindow.h"

#include "popups/meta/DailyRewardSlot.h"

namespace skv {

DailyRewardWindow::DailyRewardWindow(IContext& context, Skin skin) : Window(context) {
    addBackground(skin, 456);
    centreOnScreen();
}

StyledTextField* DailyRewardWindow::addHeadline(const Caption& caption, std::string_view style, FontFormat format,
                                                double scale, double shift) {
    // The box is divided by the scale, so that once scaled the text fills TITLE again: at 0.5 it
    // is laid out twice as wide and twice as high.
    auto* headline = addNew<StyledTextField>({TITLE.x + shift, TITLE.y}, cut(TITLE.width / scale),
                                             cut(TITLE.height / scale), style, caption.words(_context), format);
    headline->setScale(scale);
    headline->setVAlign(VAlign::CENTER);
    headline->setTouchable(false);
    return headline;
}

void DailyRewardWindow::addBottomLine(int textId, double extraWidth) {
    constexpr double MARGIN = 70;
    // Extra width is split between both sides to keep the line centred: 20 more moves the left
    // edge from 70 to 60.
    addLabel(textId, FontStyle::PRODUCT_LABEL, {MARGIN - extraWidth / 2, 450, WIDTH - 2 * MARGIN + extraWidth, 32});
}

DailyRewardSlot* DailyRewardWindow::addResidentCard(const DailyReward& reward, int middlePieces) {
    auto* card = addNew<DailyRewardSlot>({(WIDTH - DailyRewardSlot::WIDTH) / 2, 156});
    card->init(reward, text::DailyRewardResident, FontStyle::PRODUCT_LABEL, middlePieces);
    return card;
}

}  // namespace skv
