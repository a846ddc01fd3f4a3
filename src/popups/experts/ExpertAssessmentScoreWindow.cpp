/*
 * Plays the assessment as a chain of steps, each started by the end of the one before. init builds
 * the rows, the bar and the arrow hidden and starts a timer; startListing and listNext bring up
 * the names; then measureRow, showRowScore and moveToNextRow go round once per row through tween
 * callbacks, with _currentRow as their shared position. showTotal ends the chain. Continue or
 * closing can cut it short, and both go through stop, which halts the timer and the tweens.
 */
#include "popups/experts/ExpertAssessmentScoreWindow.h"

#include "enums/SkelSounds.h"
#include "popups/experts/ExpertAssessmentWindow.h"
#include "ui/StyledTextField.h"
#include "ui/TimerWithReload.h"
#include "ui/windows/OrangeWindowBackground.h"
#include "ui/windows/WindowFactory.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

using Me = ExpertAssessmentScoreWindow;

constexpr std::array ROW_TYPES = {FloorType::FOOD, FloorType::SECURITY, FloorType::SCIENCE, FloorType::CULTURE,
                                  FloorType::WORKSHOP};
constexpr Box FIRST_ROW{95, 162, 325, 55};

constexpr double BAR_HEIGHT = 59;
// The thin bar is 11.8 high, and BAR_RISE is 23.6, half of the 47.2 that it lacks.
constexpr double THIN_BAR = 0.2;
// The bar grows and shrinks about its middle.
constexpr double BAR_RISE = BAR_HEIGHT * (1 - THIN_BAR) / 2;
constexpr double BAR_STEP = 53;
constexpr double BAR_GROWING_SECONDS = 0.3;

constexpr double GAUGE_X = 525;
constexpr double TOP_ARROW_Y = 190;
constexpr double BOT_ARROW_Y = 420;
constexpr double ARROW_SECONDS_PER_PIXEL = 0.002;

constexpr double PAUSE_MILLIS = 400;
constexpr double LISTING_MILLIS = 140;

}  // namespace

// Makes a row look passed, whatever stage it had reached. The dark score is shown nowhere else.
void Me::Row::settle() const {
    darkName->setVisible(true);
    darkScore->setVisible(true);
    lightName->setVisible(false);
    lightScore->setVisible(false);
}

Me::ExpertAssessmentScoreWindow(IContext& context) : Window(context) {
    addNew<OrangeWindowBackground>({});
    onPaper(addLabel(text::AssessmentTitle, FontStyle::WINDOW_TITLE_BIG, {70, 35, 500, 100}));
    add(context.windowFactory().getExpertSlot2(), {44, 150});
    addPicture("expert_bar_1_edge", {GAUGE_X, 187});
    addPicture("expert_bar_1_fill", {GAUGE_X, 207})->setScaleY(20);
    addPicture("expert_bar_1_edge", {GAUGE_X, 467})->setScaleY(-1);
    addButton(SkelButton::GREEN, text::Continue, {214, 554})->onTap(this, &Me::onContinue);
    setOffset(0, (context.bounds().height - ASSESSMENT_HEIGHT) / 2);
}

void Me::init(const Scores& scores, int total) {
    _bar = addTwoPieces("expert_black_bar", {72, FIRST_ROW.y + 2 + BAR_RISE}, 340);
    _bar->setScaleY(THIN_BAR);
    _bar->setVisible(false);
    _arrow = addPicture("expert_arrow_bar", {GAUGE_X - 42, BOT_ARROW_Y});
    _arrow->setVisible(false);

    Box box = FIRST_ROW;
    const auto addHidden = [&](const Caption& caption, std::string_view style, HAlign align) {
        StyledTextField* label = addLabel(caption, style, box, align);
        label->setVisible(false);
        return label;
    };
    for (const FloorType type : ROW_TYPES) {
        const int name = static_cast<int>(type);
        const int score = scores.at(type);
        _rows.push_back({score, onPaper(addHidden(name, FontStyle::WINDOW_TITLE_SMALL, HAlign::LEFT)),
                         onPaper(addHidden(concat(score), FontStyle::WINDOW_TITLE_SMALL, HAlign::RIGHT)),
                         onPaper(addHidden(name, FontStyle::LVL_WHITE, HAlign::LEFT)),
                         onPaper(addHidden(concat(score), FontStyle::LVL_WHITE, HAlign::RIGHT))});
        // The lambda holds box by reference, so this moves the labels that follow. After five rows
        // it stands at 437, the line of the total.
        box.y += box.height;
    }
    _overall = onPaper(addHidden(text::AssessmentScore, FontStyle::WINDOW_TITLE_SMALL, HAlign::LEFT));
    _total = onPaper(addHidden(concat(total), FontStyle::WINDOW_TITLE_BIG, HAlign::RIGHT));

    playSound(SkelSounds::EXPERT_ASSESSMENT_1);
    wait(PAUSE_MILLIS, 1, &Me::startListing);
}

// Calls step after each interval, as often as times says. The new timer replaces the old one in
// _timer, so stop has a single one to halt.
void Me::wait(double millis, int times, void (Me::*step)()) {
    _timer = makeRef<TimerWithReload>(_context, millis, times);
    _timer->addEventListener(Timer::TIMER, this, step);
    _timer->start();
}

void Me::startListing() {
    playSound(SkelSounds::EXPERT_ASSESSMENT_2);
    wait(LISTING_MILLIS, count(_rows) + 2, &Me::listNext);
}

// The names come one by one, then the last line's, and then the measuring begins.
void Me::listNext() {
    const int line = _listed++;
    if (line < count(_rows)) {
        _rows[line].darkName->setVisible(true);
        playSound(SkelSounds::EXPERT_ASSESSMENT_2);
    } else if (line == count(_rows)) {
        _overall->setVisible(true);
    } else {
        _bar->setVisible(true);
        _arrow->setVisible(true);
        measureRow();
    }
}

void Me::measureRow() {
    playSound(SkelSounds::EXPERT_ASSESSMENT_3);
    const Row& row = _rows[_currentRow];
    row.darkName->setVisible(false);
    row.lightName->setVisible(true);
    if (_currentRow > 0) _rows[_currentRow - 1].settle();

    const int y = arrowY(row.score);
    // The score has to wait for the slower of the two tweens. From 420 to 328 the arrow takes
    // 0.184 s, less than the bar's 0.3, so the bar reports the end; over the full 230 pixels it
    // takes 0.46 s and reports itself.
    const double arrowSeconds = std::abs(y - _arrow->y()) * ARROW_SECONDS_PER_PIXEL;
    const auto bar = _context.engine().tween(_bar, BAR_GROWING_SECONDS).scaleY(1).y(_bar->y() - BAR_RISE);
    const auto arrow = _context.engine().tween(_arrow, arrowSeconds).y(y);
    (arrowSeconds >= BAR_GROWING_SECONDS ? arrow : bar).onComplete(this, &Me::showRowScore);
}

// The best score is at the top of the gauge, and nothing at its bottom.
int Me::arrowY(int score) const {
    // With a best score of 50, a score of 20 gives 190 + 230 * 30 / 50 = 328. If no score is above
    // 0, the arrow goes to the bottom and nothing is divided by 0.
    const int top = std::ranges::max(_rows, {}, &Row::score).score;
    return cut(top > 0 ? TOP_ARROW_Y + (BOT_ARROW_Y - TOP_ARROW_Y) * (top - score) / top : BOT_ARROW_Y);
}

void Me::showRowScore() {
    // _currentRow moves on here, so the next measureRow takes the next row and settles this one.
    _rows[_currentRow++].lightScore->setVisible(true);
    playSound(SkelSounds::EXPERT_ASSESSMENT_4);
    if (_currentRow == count(_rows)) return wait(PAUSE_MILLIS, 1, &Me::showTotal);
    // Gives back the 23.6 that measureRow took off y. Targets are counted from the bar's present
    // y, so its tweens must run one after another.
    _context.engine().tween(_bar, 0.2).scaleY(THIN_BAR).y(_bar->y() + BAR_RISE).onComplete(this, &Me::moveToNextRow);
}

void Me::moveToNextRow() {
    _context.engine().tween(_bar, 0.2).y(_bar->y() + BAR_STEP).onComplete(this, &Me::measureRow);
}

void Me::showTotal() {
    finish();
    playSound(SkelSounds::EXPERT_ASSESSMENT_5);
}

void Me::onContinue() {
    // A tap during the show skips to its end, and the next one closes. Without rows init has not
    // run, and finish would meet null labels.
    if (_finished || _rows.empty()) {
        closeWindow();
    } else {
        finish();
    }
}

void Me::finish() {
    // Stopping comes first, or a later step could light a row again.
    stop();
    for (const Row& row : _rows) row.settle();
    _overall->setVisible(true);
    _total->setVisible(true);
    _bar->setVisible(false);
    _arrow->setVisible(false);
}

void Me::stop() {
    _finished = true;
    // init makes the timer after the bar and the arrow, so a timer means that both exist.
    if (!_timer) return;
    _timer->stop();
    _context.engine().removeTweens(_bar);
    _context.engine().removeTweens(_arrow);
}

void Me::closeWindow() {
    stop();
    Window::closeWindow();
}

}  // namespace skv
