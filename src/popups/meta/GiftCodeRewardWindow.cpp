/*
 * Shows the won floor in miniature and offers to share it. The answers to two queries from init
 * fill the window in steps: the assets bring the background, then the name brings the title plate,
 * entrance and front, and asks for the feed text that a post needs. Sharing and skipping both end
 * in closeWindow.
 */
#include "popups/meta/GiftCodeRewardWindow.h"

#include "assets/IImageManager.h"
#include "data/content/Content.h"
#include "events/GiftCodeEvent.h"
#include "ui/StyledTextField.h"

namespace skv {
namespace {

constexpr Point MINIATURE{70, 112};
constexpr Point TITLE_PLATE{0, -30};

}  // namespace

GiftCodeRewardWindow::GiftCodeRewardWindow(IContext& context) : Window(context) {
    addBackground(Skin::GOLD, 350, WindowType::BIG_BUTTON);
    onPaper(addLabel(text::GiftFloorTitle, FontStyle::WINDOW_TITLE_BIG, {-3, 20, IContext::DESIGN_WIDTH, 56}));
    _miniature = addGroup(MINIATURE);
    onPaper(addLabel(text::ShareHint, FontStyle::LVL_WHITE, {-3, 284, IContext::DESIGN_WIDTH, 40}));
    addCancelButton(text::Skip)->onTap(this, &Window::closeWindow);
    addButton(SHARE_BUTTON, text::Share, okPlace())->onTap(this, &GiftCodeRewardWindow::onShare);
    centreOnScreen();
}

// Queries answer in order, so the assets are in before the name.
void GiftCodeRewardWindow::init(int designId, int feedId) {
    _designId = designId;
    _context.content().getPromotionFloorAssets(designId)->then(this, &GiftCodeRewardWindow::onAssets);
    _context.content().getPromotionFloorNameById(designId)->then(this, &GiftCodeRewardWindow::onName, feedId);
}

void GiftCodeRewardWindow::onAssets(const std::optional<FloorAssets>& assets) {
    // Stored even when empty, because onName looks here to see whether there is a miniature to
    // complete.
    _assets = assets;
    if (!assets || destroyed()) return;
    _miniature->add(_context.imageManager().getCompressedSprite(assets->background, _context.texturesPath() + '/'), {});
}

void GiftCodeRewardWindow::onName(int feedId, int nameId) {
    if (destroyed()) return;
    // Asked for before the check on the assets, so a floor without a picture can still be shared.
    _context.content().getFeed(feedId)->then(this, [this, name = translate(nameId)](const FeedRow& feed) {
        _post = {translate(feed.nameId), "", translate(feed.textId, name), feed.icon};
    });
    if (!_assets) return;
    _miniature->addPicture(_assets->title, TITLE_PLATE)
        ->addLabel(nameId, FontStyle::LVL_WHITE, {14, 0, 400, 32}, HAlign::LEFT);
    _miniature->addPicture(_assets->entrance);
    _miniature->add(_context.imageManager().getFloorFront(_assets->front), {});
}

void GiftCodeRewardWindow::onShare() {
    // The dialog may outlast the window, so the call back to it is weak.
    if (_post) _post->share(_context, weakCall(this, &GiftCodeRewardWindow::closeWindow));
}

void GiftCodeRewardWindow::closeWindow() {
    // Only the first call gets past this, so the event goes out once even if the share dialog ends
    // after the player has skipped.
    if (std::exchange(_closed, true)) return;
    dispatch<GiftCodeEvent>(concat(_designId));
    Window::closeWindow();
}

}  // namespace skv
