/*
 * Announces a new version with a scrolling list of its features and a way to the store. The
 * constructor makes the frame and the scroll area, and init fills them. init adds its parts anew
 * at each call, so it should run once. Afterwards tick drives the scrolling, and the buttons
 * either cancel or go through openStore.
 */
#include "popups/system/UpdateWindow.h"

#include "platform/Host.h"
#include "platform/Platform.h"
#include "ui/ScrollContainer.h"
#include "vantor/events/TouchEvent.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {

namespace {

constexpr int LIST_WIDTH = 535;
constexpr int LIST_HEIGHT = 300;
constexpr double LIST_X = 50;
constexpr double BUTTONS_Y = 846;

}  // namespace

UpdateWindow::UpdateWindow(IContext& context) : Window(context) {
    addBackground(Skin::GREY, 935);
    _scroll = addNew<ScrollContainer>({LIST_X, 350});
    _scroll->init(LIST_WIDTH, LIST_HEIGHT);
    setOffset(3, 0);
}

void UpdateWindow::init(const std::string& version, const std::vector<std::string>& features) {
    const std::string title = concat(translate(text::UpdateTitle), " (", platform::trim(version), ')');
    // Subtracting the window's own x starts the field at the parent's 0: with x at 3 it begins at
    // -3. The title thus spans the design width and not just the window.
    onPaper(addLabel(title, FontStyle::WINDOW_TITLE_SMALL, {-x(), 28, IContext::DESIGN_WIDTH, 56}));
    addPicture("update_window_picture", {LIST_X, 96});
    listFeatures(features);
    onPaper(addLabel(text::UpdateInfo, FontStyle::WINDOW_TITLE_SMALL, {30, 666, WIDTH - 60, 80}));
    addPicture("icon_diamond", {254, 756});
    onPaper(addLabel("x1", FontStyle::WINDOW_TITLE_BIG, {320, 756, 100, 58}, HAlign::LEFT));
    addButton(SkelButton::RED, text::Skip, {97, BUTTONS_Y})->onTap(this, &Window::answerCancel);
    addButton(SkelButton::GREEN, text::UpdateButton, {327, BUTTONS_Y})->onTap(this, &UpdateWindow::openStore);
}

void UpdateWindow::tick(double) {
    // The scroll area gets its ticks from here, and without them it would not be driven.
    _scroll->tick();
}

void UpdateWindow::listFeatures(const std::vector<std::string>& features) {
    constexpr double TEXT_WIDTH = 500;
    constexpr double GAP = 20;

    const auto list = makeRef<SkelSprite>(_context);
    double top = 0;
    for (const std::string& feature : features) {
        list->addPicture("icon_radioactive", {0, top});
        const StyledTextField* label = list->addLabel(
            feature, FontStyle::PRODUCT_LABEL, {LIST_WIDTH - TEXT_WIDTH + 5, top + 5, TEXT_WIDTH, 0}, HAlign::LEFT);
        // The next row starts below the measured text, since a feature may wrap. A text 60 high at
        // top 0 puts the next row at 80.
        top += label->textBounds().height + GAP;
    }
    // The list lies inside the scroll area and passes its touches on, so that dragging a row moves
    // the list.
    list->addEventListener(TouchEvent::TOUCH, _scroll.get(), &ScrollContainer::onTouch);
    _scroll->addChild(list);
}

void UpdateWindow::openStore() {
    answerOk();
    // Kept in a variable so that the address opened and the one reported are the same.
    const std::string link = _context.appstoreLink();
    _context.platform().host->openUrl(link);
    _context.zentraIntegrationManager().report(ZentraStatisticsEvents::SYS, link);
}

}  // namespace skv
