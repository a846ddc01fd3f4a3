/*
 * Fills a prompt for one of three pages: the marketing type picks a table entry, which names the
 * picture to show and the config key of the link.
 */
#include "popups/meta/MarketingPopup.h"

#include <array>
#include "context/Config.h"
#include "enums/LanguageType.h"

namespace skv {
namespace {

struct Page {
    std::string_view picture;
    std::string_view linkKey;
};

// In the order of MarketingType.
constexpr std::array<Page, 3> PAGES = {{{"zentra_Logo", Config::PUBLISHER_PAGE},
                                        {"cross_promotion_image_teaser2", Config::GAME_PAGE},
                                        {"logo_studio", Config::STUDIO_PAGE}}};
constexpr Box TITLE{67, 40, 500, 64};
// Wider on both sides and a little higher: from x 22 to 622 instead of 67 to 567.
constexpr Box RUSSIAN_TITLE{TITLE.x - 45, TITLE.y - 18, TITLE.width + 100, TITLE.height};

}  // namespace

void MarketingPopup::init(MarketingType type) {
    // A type beyond the table makes at() throw, so a new MarketingType needs an entry.
    const Page& page = PAGES.at(static_cast<int>(type));
    _url = _context.getConfigParam(page.linkKey).value_or("");
    addOffer(text::MarketingButton);
    onPaper(addLabel(text::MarketingTitle, FontStyle::WINDOW_TITLE_SMALL,
                     _context.languageName() == LanguageType::RU_RU ? RUSSIAN_TITLE : TITLE));
    addCentred(page.picture, {0, 110, WIDTH, 190});
}

}  // namespace skv
