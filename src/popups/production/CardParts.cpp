/*
 * Adds shared pieces to a card: a portrait, a floor's name with its type icon, and a note with a
 * rule and a tick. Whatever depends on a loaded picture, a laid-out text or an answer from the
 * content is placed in a callback.
 */
#include "popups/production/CardParts.h"

#include "data/content/Content.h"
#include "residents/Keepling.h"
#include "social/FriendManager.h"
#include "ui/windows/WindowFactory.h"

namespace skv {
namespace {

constexpr double TYPE_ICON_SCALE = 0.375;
constexpr double GAP = 5;
constexpr double LINE_HEIGHT = 30;

}  // namespace

void addResidentPortrait(SkelSprite& card, Keepling& keepling, Box box) {
    if (keepling.isFriend()) {
        centreIn(*card.add(card.context().friendManager().getAvatar(*keepling.friendState()), {}), box);
        return;
    }
    // Stands at the box's corner until its size is known and it can be centred.
    SkelSprite* portrait = card.add(keepling.avatar(), {box.x, box.y});
    portrait->whenLoaded(portrait, [portrait, box] { centreIn(*portrait, box); });
}

void addFloorName(SkelSprite& card, int floorName, std::string_view style, Point at,
                  std::function<void(FloorType)> onType) {
    // Without a name `onType` is not called either.
    if (floorName <= 0) return;
    // The callback copies this reference, which keeps the label alive until the answer comes.
    const Ref<StyledTextField> name = onPaper(card.addLabel(floorName, style, {at.x, at.y, 0, LINE_HEIGHT}));
    card.context().content().getFloorTypeByName(floorName)->then(&card, [&card, name, onType](FloorType type) {
        if (card.destroyed()) return;
        if (const auto iconName = WindowFactory::getIconName(type)) {
            // Raised by a fifth of the name's line.
            const Point at{name->x() + name->getRowWidth(0) + GAP, name->y() - name->containerHeight() / 5.0};
            SkelSprite* icon = card.addPicture(*iconName, at, TYPE_ICON_SCALE);
            // The name may have been highlighted during the wait, so the late icon takes its state
            // from there.
            if (name->highlighted()) icon->highlight();
        }
        if (onType) onType(type);
    });
}

void addPerfectMatchNote(SkelSprite& card, Box box, std::optional<double> ruleWidth) {
    StyledTextField* note = onPaper(card.addLabel(text::PerfectMatch, FontStyle::LVL_GREY, box, HAlign::LEFT));
    note->whenLaidOut([&card, note, box, ruleWidth] {
        const double width = note->getRowWidth(0);
        // For a note 140 wide the rule is 200 long by default, and the tick starts 145 from the
        // box's left.
        SkelSprite* rule = card.addStretched("line", {box.x, box.y - GAP}, ruleWidth.value_or(width + 60));
        SkelSprite* tick = card.addPicture("friend_selection", {box.x + width + GAP, box.y});
        if (!note->highlighted()) return;
        rule->highlight();
        tick->highlight();
    });
}

}  // namespace skv
