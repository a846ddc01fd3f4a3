/*
 * Fills a sideways list with one slot for the player and one for each friend, ordered by floors,
 * each with a shaft drawn to match those floors. Each call of setFriends rebuilds the list from
 * nothing: it collects the records, adds the player, sorts, lays out the slots and lets the base's
 * tick decide which are visible. The slots take their x from the number already on the canvas, so
 * the canvas has to be empty and the records sorted before the first is added.
 */
#include "popups/friends/FriendsRankingTab.h"

#include "data/records/PlayerState.h"
#include "social/FriendManager.h"
#include "social/FriendTile.h"
#include "ui/windows/TabNavigator.h"
#include "vantor/display/Quad.h"

namespace skv {
namespace {

constexpr double SLOT_PITCH = 108;
// With more friends than this, drags scroll the ranking in place of changing the tab.
constexpr int MOST_FRIENDS_IN_VIEW = 3;
constexpr double SHAFT_TOP = 176;
constexpr std::uint32_t SHAFT_BROWN = 0x3b2417;
constexpr int FLOORS_PER_PIECE = 10;
constexpr int MOST_PIECES = 19;
constexpr int PIECE_PITCH = 22;
constexpr int PIECE_COLOURS = 11;

}  // namespace

FriendsRankingTab::FriendsRankingTab(IContext& context)
    : FriendsListTab(context, "icon_request_1", text::RankingTitle,
                     {.sideways = true, .start = {MARGIN, 50}, .span = WIDTH, .limit = 80, .bounce = 15}) {
    _canvas->setTouchable(false);
}

void FriendsRankingTab::setFriends(const FriendIds& ids) {
    startAfresh();
    std::vector<Ref<FriendState>> ranked = friendsToRank(ids);
    // Counted before the player is added: three friends and the player take 4 * 108 = 432 of the
    // width of 500, a fourth friend makes it 540.
    if (count(ranked) > MOST_FRIENDS_IN_VIEW) scrollByDragsOn(*_page->addTouchArea({0, 50, WIDTH, 400}));

    const Ref<FriendState> player = friendManager().playerState().getFriendState();
    if (std::ranges::count(ranked, player->deviceId, &FriendState::deviceId) == 0) ranked.push_back(player);
    // Stable, so a player added just above comes after friends with as many floors.
    std::ranges::stable_sort(ranked, std::greater(), &FriendState::floorsNum);
    for (const FriendState* record : ranked) addSlot(*record);
    // Shows or hides the new slots at once, since the window ticks only the chosen tab.
    tick(0);
}

std::vector<Ref<FriendState>> FriendsRankingTab::friendsToRank(const FriendIds& ids) const {
    std::vector<Ref<FriendState>> records;
    // The loop below then has nothing to add.
    if (ids.empty()) {
        records = friendManager().friends();
        std::erase_if(records, [](const FriendState* record) { return record->fakeFriend; });
    }
    for (const std::string& id : ids) {
        FriendState* record = friendManager().isFakeFriend(id) ? nullptr : friendManager().getInfo(id);
        // Reads through record, so the null test has to stay in front of none_of.
        const auto same = [&](const FriendState* other) { return record->sharesIdWith(*other); };
        if (record && std::ranges::none_of(records, same)) records.emplace_back(record);
    }
    return records;
}

void FriendsRankingTab::addSlot(const FriendState& record) {
    SkelSprite* slot = _canvas->addGroup({SLOT_PITCH * _canvas->numChildren(), 0});
    slot->addChild(friendManager().getAvatar(record));
    FriendTile::addOriginBadge(*slot, record);

    // A piece stands for up to ten floors: 25 floors give 3 pieces and a depth of 22 * 3 + 15 =
    // 81. From 181 floors on, the shaft stays at 19 pieces.
    const int pieces = std::clamp(roundUp(double(record.floorsNum) / FLOORS_PER_PIECE), 0, MOST_PIECES);
    const int depth = PIECE_PITCH * pieces + 15;
    slot->add(makeRef<Quad>(98, depth, SHAFT_BROWN), {1, SHAFT_TOP});
    for (int i = 0; i < pieces; ++i) {
        // The picture's number falls from 11 at the top to 1 at the eleventh piece, and stays 1
        // below that.
        slot->addPicture(concat("prbar_floor_", std::max(PIECE_COLOURS - i, 1)), {6, SHAFT_TOP + 10 + PIECE_PITCH * i});
    }
    slot->addPicture("house_friend_window", {-2, 120});
    const double foot = SHAFT_TOP + depth;
    slot->addLabel(text::FriendFloors, FontStyle::PRODUCT_LABEL, {-4, foot - 2, SLOT_PITCH});
    slot->addLabel(concat(record.floorsNum), FontStyle::PRODUCT_LABEL, {-4, foot + 18, SLOT_PITCH});
}

// Further right it would show through in the next tab.
bool FriendsRankingTab::inView(const Box& slot) const {
    return slot.right() < TabNavigator::TAB_PITCH;
}

}  // namespace skv
