/*
 * Shows a find with its name and the currencies it brings, and lets the player share it. The
 * constructor adds what is the same for every find. init must follow, since it adds the icon, the
 * description and the amounts, and fills the post that onShare sends.
 */
#include "popups/meta/TreasureWindow.h"

#include "enums/CurrencyType.h"
#include "shelter/floors/PriceSlot.h"
#include "utils/Utils.h"

namespace skv {
namespace {

constexpr double HEIGHT = 526;
constexpr Box FIND{0, 125, 160, 150};
constexpr double GAP = 30;
constexpr double AMOUNTS_Y = 335;
// For one, two and three currencies.
constexpr double AMOUNTS_X[3][3] = {{260}, {160, 350}, {100, 260, 420}};

}  // namespace

TreasureWindow::TreasureWindow(IContext& context) : Window(context, BlendeType::NONE) {
    addBackground(Skin::GREY, 431, WindowType::BIG_BUTTON);
    onPaper(addTitle(text::TreasureTitle));
    onPaper(addLabel(text::TreasureInfo, FontStyle::WINDOW_TITLE_SMALL, {30, 78, WIDTH - 60, 40}));
    addLabel(text::Reward, FontStyle::PRODUCT_LABEL_2, {30, 288, WIDTH - 60, 36});
    addButton(SHARE_BUTTON, text::Share, cancelPlace())->onTap(this, &TreasureWindow::onShare);
    addOkButton()->onTap(this, &Window::closeWindow);
    setOffset(3, (context.bounds().height - HEIGHT) / 2);
}

void TreasureWindow::init(int descriptionId, const std::string& icon, int diamonds, int supplies, int gold) {
    _post = {translate(text::TreasurePostName), "", translate(text::TreasurePostText, translate(descriptionId)),
             "treasures/" + icon};
    _icon = addPicture(icon, {FIND.x, FIND.y});
    _description =
        onPaper(addLabel(descriptionId, FontStyle::WINDOW_TITLE_BIG, {0, FIND.y, 390, FIND.height}, HAlign::LEFT));
    // Centring depends on the measured width of the text, so it is done now and again when the
    // text reports that it has loaded.
    _description->addEventListener(Event::LOADED, this, &TreasureWindow::centreFind);
    centreFind();
    addAmounts(diamonds, supplies, gold);
}

void TreasureWindow::centreFind() {
    // Icon, gap and text are centred as one: with a text 200 wide they take 160 + 30 + 200 = 390,
    // and half of what is left of WIDTH goes in front.
    _icon->setX(std::round((WIDTH - FIND.width - GAP - _description->textBounds().width) / 2));
    _description->setX(_icon->x() + FIND.width + GAP);
}

void TreasureWindow::addAmounts(int diamonds, int supplies, int gold) {
    std::vector<std::pair<CurrencyType, int>> amounts = {
        {CurrencyType::PREMIUM, diamonds}, {CurrencyType::SOCIAL, supplies}, {CurrencyType::GOLD, gold}};
    // Amounts of zero or less go first, because the number left picks the row of places: diamonds
    // and gold without supplies stand at 160 and 350. When none is left the loop below does not
    // run, so no row is looked up.
    std::erase_if(amounts, [](const auto& amount) { return amount.second <= 0; });
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const auto [currency, amount] = amounts[i];
        addNew<PriceSlot>({AMOUNTS_X[amounts.size() - 1][i], AMOUNTS_Y}, currency, "x")
            ->onPaper()
            ->setCost(Utils::formatAmount(amount, _context));
    }
}

void TreasureWindow::onShare() {
    _post.share(_context);
    // Closes at once without waiting for the network's dialog, so share gets no callback.
    closeWindow();
}

}  // namespace skv
