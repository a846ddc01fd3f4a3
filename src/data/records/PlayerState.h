#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/AchievementState.h"
#include "data/records/CurrencyManager.h"
#include "data/records/FloorState.h"
#include "data/records/KeeplingQueueState.h"
#include "data/records/PromotionsState.h"
#include "data/records/TutorialState.h"
#include "enums/HouseTypes.h"
#include "enums/LanguageType.h"

namespace platform {
struct Platform;
}

namespace skv {

struct FloorPremiumRow;

// What a friend's resident was given, so that it is the same at every appearance.
struct FriendSkills {
    int speciality = KeeplingState::NO_SPECIALITY;
    Ref<SkillTable> skills = makeRef<SkillTable>();
};

// Each resident who is yet to move in, with the time of arrival: 0 once paid for, the largest double while unknown.
using MoveInTimes = std::vector<std::pair<Ref<KeeplingState>, double>>;

// The whole saved game.
class PlayerState final : public Record {
public:
    // The places in each currency's `summaryStats`.
    enum Sum { SPENT, EARNED, BOUGHT, GIFTED };

    // A blank for a save to be read into.
    PlayerState();
    // A new game on this device, in its language.
    explicit PlayerState(const platform::Platform& platform);

    std::string_view alias() const override { return "PlayerState"; }
    void describe(Fields& fields) override;

    // A LanguageType code.
    const std::string& language() const { return _language; }
    void setLanguage(std::string_view code) { _language = code; }

    // Each takes the `state()` of the live objects, in order.
    template <class Floors>
    void setFloors(const Floors& live) {
        collectStates(live, floors);
    }
    template <class Keeplings>
    void setKeeplings(const Keeplings& live) {
        collectStates(live, keeplings);
    }

    // This player as friends see them.
    Ref<FriendState> getFriendState() const;
    void resetSummaryStats();

    // The id in the statistics; empty until the context has set it.
    std::string player_id;
    HouseTypes houseType = HouseTypes::HOUSE;
    int flagType = 0;
    int elevatorId = 1;
    int specialityKeeplingCounter = 0;
    std::vector<Ref<FloorState>> floors;
    std::vector<Ref<KeeplingState>> keeplings;
    Ref<KeeplingQueueState> keeplingQueue = makeRef<KeeplingQueueState>();
    std::vector<Ref<FriendState>> friends;
    // None until the first start has handed out the starting balances.
    Ref<CurrencyManager> currencies;
    // In seconds: the last save that the server confirmed.
    std::uint32_t save_timestamp = 0;
    bool connectedToFacebook = false;
    Ref<KeeplingState> avatar;
    std::string nickname;
    std::vector<std::string> fbSentRequests;
    std::string fbId;
    std::string fbNickname;
    std::string fbSurname;
    // The device that the game was begun on.
    std::string deviceId;
    Ref<TutorialState> tutorialState = makeRef<TutorialState>();
    bool musicEnabled = true;
    bool soundEnabled = true;
    bool notificationsEnabled = true;
    int seenRequestsCount = 0;
    std::vector<std::shared_ptr<const FloorPremiumRow>> avaiablePremiumFloors;
    // A marker that is compared with the day of the month.
    double timeWhenNextPremiumFloorsRandomOccurs = 0;
    Ref<PromotionsState> promotionsState = makeRef<PromotionsState>();
    bool hasRatedTheGame = false;
    int sessionCount = 0;
    // A session count.
    int lastTimeTurnedOnNotifcationPopup = 0;
    Millis lastTimeNotificationPopup = 0;
    std::vector<Ref<AchievementState>> achievements;
    std::optional<Millis> giftCodeUseTime;
    int invitedFriendsCount = 0;
    bool gotInvitedFriendsReward = false;
    int residentialWindowCounter = 0;
    int productionWindowCounter = 0;
    // The newest content database that this game has seen.
    int contentVersion = 0;
    MoveInTimes residentialFloorKeeplingsTimes;
    std::vector<Ref<OwnedFriendState>> ownedFriends;
    // 0 to 6: the next daily reward.
    int rewardDay = 0;
    // In seconds.
    std::int64_t dailyRewardTime = 0;
    Ref<KeeplingState> rewardKeepling;
    bool boughtIap = false;
    // By FriendState::key.
    std::map<std::string, FriendSkills> allFriendsSkills;
    std::map<CurrencyType, std::array<int, 4>> summaryStats;
    // In US dollars.
    double summaryCash = 0;

private:
    template <class Live, class States>
    static void collectStates(const Live& live, States& states) {
        states.clear();
        for (const auto& object : live) {
            if constexpr (requires { &*object->state(); }) {
                states.emplace_back(&*object->state());
            } else {
                states.emplace_back(&object->state());
            }
        }
    }

    std::string _language{LanguageType::EN_EN};
};

}  // namespace skv
