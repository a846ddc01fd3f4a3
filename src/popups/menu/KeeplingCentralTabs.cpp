/*
 * Builds the two pages of the guide: a season page whose layout and store button depend on
 * language and device, and a glossary of entries stacked in a scrolling column. Each glossary
 * entry is measured once built, and the next is placed by its bottom. The owning window has to
 * call the glossary's tick, which moves the list and then hides the entries outside the view.
 */
#include "popups/menu/KeeplingCentralTabs.h"

#include "context/Config.h"
#include "enums/LanguageType.h"
#include "lang/Texts.h"
#include "platform/Host.h"
#include "platform/Platform.h"
#include "ui/ScrollContainer.h"
#include "ui/SkelButton.h"
#include "vantor/display/Quad.h"
#include "vantor/events/TouchEvent.h"
#include "xpromo/ZentraIntegrationManager.h"

namespace skv {
namespace {

constexpr Box LIST{0, 100, 550, 570};
// The list's top on the screen, counted from the screen's bottom.
constexpr double LIST_ABOVE_BOTTOM = 625;
constexpr double LIST_MARGIN = 30;
constexpr double ENTRY_GAP = 20;
constexpr double FADE_HEIGHT = 40;
constexpr double FADE_WIDTH = 540;

// A term's explanation has the id after the term's own.
constexpr int TERMS = 14;
// Terms and explanations alternate, so the last explanation lies 2 * 14 - 1 = 27 ids after the
// first term. If the texts and TERMS stop agreeing on this, the build fails.
static_assert(text::GlossaryInfo14 == text::GlossaryTerm1 + 2 * TERMS - 1);

// termId must belong to a term, as the explanation is read from the id after it.
Ref<SkelSprite> makeEntry(IContext& context, int termId) {
    const std::string language = context.languageName();
    const double width = language == LanguageType::JA_JA || language == LanguageType::ZH_ZH ? 400 : 455;
    const auto entry = makeRef<SkelSprite>(context);
    entry->addPicture("icon_radioactive");
    onPaper(entry->addLabel(termId, FontStyle::WINDOW_TITLE_SMALL, {55, 0, 470, 60}, HAlign::LEFT, VAlign::TOP));
    const auto* body =
        entry->addLabel(termId + 1, FontStyle::PRODUCT_LABEL, {55, 40, width, 0}, HAlign::LEFT, VAlign::TOP);
    // So that the entry measures whole lines, whatever letters the last one has.
    entry->addTouchArea({0, body->y(), 1, body->getTextHeight()});
    return entry;
}

}  // namespace

KeeplingCentralTab::KeeplingCentralTab(IContext& context, std::string_view iconName, int titleId)
    : SkelSprite(context), _iconName(iconName) {
    onPaper(addLabel(titleId, FontStyle::WINDOW_TITLE_SMALL, {50, 30, 450, 250}, HAlign::CENTER, VAlign::TOP));
}

SkelvaneSeasonTab::SkelvaneSeasonTab(IContext& context)
    : KeeplingCentralTab(context, "icon_season", text::SeasonTitle) {
    const std::string language = context.languageName();
    addPicture("cross_promotion_image_teaser2", {75, 100});
    addLabel(text::SeasonBody, FontStyle::PRODUCT_LABEL,
             language == LanguageType::RU_RU ? Box{-35, 290, 600, 200} : Box{40, 290, 470, 200});
    // The store line and its button exist only in English and not on Android; otherwise the page
    // ends with the body text.
    if (language != LanguageType::EN_EN || context.isAndroidDevice()) return;
    onPaper(addLabel(text::SeasonStoreLine, FontStyle::WINDOW_TITLE_SMALL, {75, 510, 400, 50}));
    addButton("btn_blue", text::SeasonStoreButton, {169, 570})->onTap(this, &SkelvaneSeasonTab::openStorePage);
}

void SkelvaneSeasonTab::openStorePage() {
    const std::string address = _context.getConfigParam(Config::SEASON_ADDRESS).value_or("");
    _context.platform().host->openUrl(address);
    _context.zentraIntegrationManager().report(ZentraStatisticsEvents::SYS, address);
}

KeeplingLingoTab::KeeplingLingoTab(IContext& context) : KeeplingCentralTab(context, "icon_lingo", text::GlossaryTitle) {
    const auto column = makeRef<SkelSprite>(context);
    // Touches fall through to the list's own surface, which scrolls it.
    column->setTouchable(false);
    // One gap short of the margin, because the loop adds the gap before every entry: 30 - 20 = 10,
    // and 10 + 20 puts the first entry at 30.
    double bottom = LIST_MARGIN - ENTRY_GAP;
    for (int term = 0; term < TERMS; ++term) {
        _entries.emplace_back(
            column->add(makeEntry(context, text::GlossaryTerm1 + 2 * term), {30, bottom + ENTRY_GAP}));
        bottom = bottomOf(*_entries.back());
    }
    // Makes the column reach 30 below its last entry, so that the margin counts in its height.
    column->addTouchArea({0, bottom, 1, LIST_MARGIN});

    _list = addNew<ScrollContainer>({LIST.x, LIST.y});
    _list->init(cut(LIST.width), cut(LIST.height));
    _list->addChild(column);
    // Above the list, a drag scrolls it all the same.
    addTouchArea({0, 0, LIST.width, LIST.y})
        ->addEventListener(TouchEvent::TOUCH, _list.get(), &ScrollContainer::onTouch);
    // The fades lie over the list, so they must let touches through to it.
    addStretched("fade_keepling_central_up", {6, LIST.y}, FADE_WIDTH)->setTouchable(false);
    addStretched("fade_keepling_central_down", {6, LIST.y + LIST.height - FADE_HEIGHT}, FADE_WIDTH)
        ->setTouchable(false);
}

void KeeplingLingoTab::setEnableSlide(bool enabled) {
    _list->setEnableSlide(enabled);
}

void KeeplingLingoTab::tick() {
    // Moves the list first, so that the entries are judged by their new places.
    _list->tick();
    // The 625 follows from the layout: the design height of 960 less the tab's 235 and the list's
    // 100. On a screen 960 high the list spans 335 to 905, and an entry that only partly overlaps
    // this stays visible. Moving the tab or the list means changing that constant too.
    const double top = _context.bounds().height - LIST_ABOVE_BOTTOM;
    for (SkelSprite* entry : _entries)
        entry->setVisible(entry->bottom() >= top && entry->globalY() <= top + LIST.height);
}

}  // namespace skv
