// The saved form of every record. A member's name is that of its field, so renaming a field breaks old saves.

#include "data/content/Rows.h"
#include "data/records/Fields.h"
#include "data/records/PlayerState.h"

// SAVED(id) becomes fields("id", id), so it works only where a `fields` is in scope.
#define SAVED(field) fields(#field, field)
// For a member whose saved form is not the usual one of its type: `form` takes over the
// conversion.
#define SAVED_AS(form, field) fields.as<form>(#field, field)

namespace skv {

using amf::Marker;

namespace {

// A text that is saved as null while it is empty.
struct NullWhenEmpty : Form<std::string> {
    // Only writing differs; reading is inherited from the form for plain strings.
    static amf::Value write(Transfer&, const std::string& text) { return text.empty() ? amf::Value() : text; }
};

// A moment as an AMF date: a DATE node whose single item is the number of milliseconds.
struct AsDate {
    static amf::Value write(Transfer& transfer, Millis time) {
        amf::Node& node = transfer.add(Marker::DATE);
        node.items = {Form<Millis>::write(transfer, time)};
        return &node;
    }
    static Millis read(Transfer& transfer, const amf::Value& value) {
        // A node of any other kind throws, so a member cannot change between a date and another
        // form without losing old saves.
        return Form<Millis>::read(transfer, expectNode(value, Marker::DATE).items.front());
    }
};

// Seconds since the epoch: an integer wherever one can hold them.
struct AsSeconds : Form<Millis> {
    // Reading is inherited from Form<Millis>; only the way the number is written is replaced.
    static amf::Value write(Transfer& transfer, std::int64_t seconds) {
        return WholeForm<std::int64_t>::write(transfer, seconds);
    }
};

using PremiumOffer = std::shared_ptr<const FloorPremiumRow>;

}  // namespace

template <>
struct Form<std::vector<int>> : ListForm<int, Marker::INT_VECTOR> {};

// Texts go into an ordinary AMF array, while whole numbers get the vector kind made for them.
template <>
struct Form<std::vector<std::string>> : ListForm<std::string, Marker::ARRAY> {};

template <>
struct Form<std::vector<PremiumOffer>> : ListForm<PremiumOffer, Marker::OBJECT_VECTOR> {};

template <class R>
struct Form<std::vector<Ref<R>>> : ListForm<Ref<R>, Marker::OBJECT_VECTOR> {
    static amf::Value write(Transfer& transfer, const std::vector<Ref<R>>& list) {
        // A list of residents can mix the subclasses, so it has a type name of its own, which
        // RecordCodec.cpp lists without a maker. For other lists the name is a virtual call, so a
        // throwaway record is made just to ask for it; R must therefore be constructible without
        // arguments.
        const std::string_view type = std::is_same_v<R, KeeplingState> ? "VecKeeplingState" : makeRef<R>()->alias();
        return Form::ListForm::write(transfer, list, type);
    }
};

template <std::size_t SIZE>
struct Form<std::array<int, SIZE>> {
    static amf::Value write(Transfer& transfer, const std::array<int, SIZE>& numbers) {
        amf::Node& node = transfer.add(Marker::INT_VECTOR);
        // Marks the AMF vector as one of fixed length, matching the array.
        node.fixed = true;
        node.items.assign(numbers.begin(), numbers.end());
        return &node;
    }
    static std::array<int, SIZE> read(Transfer& transfer, const amf::Value& value) {
        const std::vector<int> saved = Form<std::vector<int>>::read(transfer, value);
        // For the four sums of a currency, a saved vector of three or five is refused rather than
        // padded or cut.
        if (saved.size() != SIZE) throw amf::Error("a vector is of the wrong length");
        std::array<int, SIZE> numbers{};
        std::ranges::copy(saved, numbers.begin());
        return numbers;
    }
};

template <>
struct Form<CurrencyType> {
    // Saved by text and not by number, so the enum may be reordered, but the texts must stay as
    // they are.
    static amf::Value write(Transfer&, CurrencyType currency) { return toString(currency); }
    static CurrencyType read(Transfer&, const amf::Value& value) {
        if (const auto currency = fromString<CurrencyType>(expect<std::string>(value))) return *currency;
        throw amf::Error("a currency is unknown");
    }
};

// The vector of pairs goes out as an AMF dictionary, the kind whose keys can be objects: the
// resident is the key and the arrival time the value.
template <>
struct Form<MoveInTimes> : DictionaryForm<MoveInTimes, Ref<KeeplingState>, double> {};

// A SkillTable is counted but is no Record, so writeRecord and readRecord cannot take it. This
// form does the same work with the same two maps of Transfer, which keeps a table shared by
// several holders shared after loading.
template <>
struct Form<Ref<SkillTable>> {
    using Levels = Form<std::map<FloorType, int>>;

    static amf::Value write(Transfer& transfer, const Ref<SkillTable>& table) {
        if (!table) return {};
        const auto [entry, isNew] = transfer.written.try_emplace(table.get());
        // Only the first holder writes the levels; later ones get the same value back from the
        // map.
        if (isNew) entry->second = Levels::write(transfer, *table);
        return entry->second;
    }
    static Ref<SkillTable> read(Transfer& transfer, const amf::Value& value) {
        Ref<RefCounted>& restored = transfer.restored[&expectNode(value, Marker::DICTIONARY)];
        // A node met before yields the table made then, so a change of level through one holder is
        // seen by the others.
        if (!restored) {
            const auto table = makeRef<SkillTable>();
            // The new table is empty, so merging moves over every level that was read.
            table->merge(Levels::read(transfer, value));
            restored = table;
        }
        return as<SkillTable>(restored);
    }
};

template <>
struct Form<FriendSkills> : AnonymousForm<FriendSkills> {
    // The names are spelt out because the fields belong to `given`. They are the saved form, so
    // they must stay even if a field is renamed.
    static void describe(Fields& fields, FriendSkills& given) {
        fields("speciality", given.speciality);
        fields("skills", given.skills);
    }
};

// An anonymous object with one member per friend.
template <>
struct Form<std::map<std::string, FriendSkills>> {
    using Table = std::map<std::string, FriendSkills>;

    // The member names are data here, the keys of the friends, and they come out in the sorted
    // order of the map.
    static amf::Value write(Transfer& transfer, const Table& table) {
        amf::Node& node = transfer.add(Marker::OBJECT);
        for (const auto& [key, given] : table)
            node.members.emplace_back(key, Form<FriendSkills>::write(transfer, given));
        return &node;
    }
    static Table read(Transfer& transfer, const amf::Value& value) {
        Table table;
        for (const auto& [key, given] : expectNode(value, Marker::OBJECT).members) {
            // If a key comes twice, the later member replaces the earlier.
            table[key] = Form<FriendSkills>::read(transfer, given);
        }
        return table;
    }
};

template <>
struct Form<FloorPremiumRow> : AnonymousForm<FloorPremiumRow> {
    // Several saved names differ from their fields, such as "Name" for `nameId` and "ButtonImage"
    // for `buttonImage`, so SAVED would give the wrong ones.
    static void describe(Fields& fields, FloorPremiumRow& row) {
        fields("id", row.id);
        fields("Name", row.nameId);
        fields("Type", row.type);
        fields("Cost", row.cost);
        fields("background", row.background);
        fields("entrance", row.entrance);
        fields("front", row.front);
        fields("ButtonImage", row.buttonImage);
    }
};

template <>
struct Form<PremiumOffer> {
    // The row is dereferenced without a check, so the list of offers must not hold an empty
    // pointer.
    static amf::Value write(Transfer& transfer, const PremiumOffer& row) {
        return Form<FloorPremiumRow>::write(transfer, *row);
    }
    // Each offer read gets a row of its own, so compare restored offers with other rows by their
    // contents, not by pointer.
    static PremiumOffer read(Transfer& transfer, const amf::Value& value) {
        return std::make_shared<FloorPremiumRow>(Form<FloorPremiumRow>::read(transfer, value));
    }
};

void PlayerState::describe(Fields& fields) {
    SAVED_AS(NullWhenEmpty, player_id);
    SAVED(houseType);
    SAVED(flagType);
    SAVED(elevatorId);
    SAVED(specialityKeeplingCounter);
    SAVED(floors);
    SAVED(keeplings);
    SAVED(keeplingQueue);
    SAVED(friends);
    SAVED(currencies);
    SAVED(save_timestamp);
    SAVED(connectedToFacebook);
    SAVED(avatar);
    SAVED(nickname);
    SAVED(fbSentRequests);
    SAVED(fbId);
    SAVED(fbNickname);
    SAVED(fbSurname);
    SAVED(deviceId);
    SAVED(tutorialState);
    SAVED(musicEnabled);
    SAVED(soundEnabled);
    SAVED(notificationsEnabled);
    SAVED(seenRequestsCount);
    SAVED(avaiablePremiumFloors);
    SAVED(timeWhenNextPremiumFloorsRandomOccurs);
    SAVED(promotionsState);
    SAVED(hasRatedTheGame);
    SAVED(sessionCount);
    SAVED(lastTimeTurnedOnNotifcationPopup);
    SAVED_AS(AsDate, lastTimeNotificationPopup);
    // The underscore is part of the saved name.
    SAVED(_language);
    SAVED(achievements);
    SAVED(giftCodeUseTime);
    SAVED(invitedFriendsCount);
    SAVED(gotInvitedFriendsReward);
    SAVED(residentialWindowCounter);
    SAVED(productionWindowCounter);
    SAVED(contentVersion);
    SAVED(residentialFloorKeeplingsTimes);
    SAVED(ownedFriends);
    SAVED(rewardDay);
    // Counted in seconds, unlike the popup time above, which is a date in milliseconds.
    SAVED_AS(AsSeconds, dailyRewardTime);
    SAVED(rewardKeepling);
    SAVED(boughtIap);
    SAVED(allFriendsSkills);
    // The currencies are saved by text, but the four numbers of each go by place. A new order in
    // PlayerState::Sum would give old saves the wrong sums.
    SAVED(summaryStats);
    SAVED(summaryCash);
}

void CurrencyManager::describe(Fields& fields) {
    SAVED(gold);
    SAVED(premium);
    SAVED(social);
}

void Bonus::describe(Fields& fields) {
    SAVED(type);
    SAVED(parameter);
}

void KeeplingState::describe(Fields& fields) {
    SAVED(id);
    // `homeFloor()` may come from the friend's record, so a local carries the value, and writing
    // leaves `_homeFloor` alone.
    int home = homeFloor();
    fields("homeFloor", home);
    // Sets just the resident's own copy. The friend's record is read further down with a floor of
    // its own, which `homeFloor()` prefers when it is 0 or more.
    if (fields.isReading()) _homeFloor = home;
    SAVED(workFloor);
    SAVED(sex);
    SAVED_AS(NullWhenEmpty, animationName);
    SAVED(firstName);
    SAVED(surname);
    SAVED(skills);
    SAVED(speciality);
    SAVED(x);
    SAVED(tab);
    SAVED(startingFloor);
    SAVED(desiredFloor);
    SAVED(bonus);
    SAVED(isPremium);
    SAVED(isPremiumFree);
    SAVED(hudText);
    SAVED(hudState);
    SAVED(speededUpMovingIn);
    SAVED(friendState);
}

void CelebrityState::describe(Fields& fields) {
    // The common members come first, through the base class, so a member added there is saved for
    // experts too.
    KeeplingState::describe(fields);
    SAVED(alreadyTrainedKeeplings);
    SAVED(celebrityId);
}

void WorkaholicState::describe(Fields& fields) {
    KeeplingState::describe(fields);
    // The cost is written out, but a value read back lands in this local and is dropped.
    int cost = costPremium();
    fields("costPremium", cost);
}

void KeeplingQueueState::describe(Fields& fields) {
    SAVED(celebrityFloorParams);
    SAVED(queueState);
    SAVED(waitingCelebrityState);
    SAVED(timerWhenNextPremiumKeeplingInQueue);
    SAVED(leftTimeForGuestLeaving);
}

void FloorState::describe(Fields& fields) {
    SAVED(id);
    SAVED(nr);
    SAVED(type);
    SAVED(productions);
    SAVED(training);
    SAVED(tunnelState);
    SAVED(buildingFinishTime);
    SAVED(buildingState);
    SAVED(floorFinishNowPrice);
    SAVED(floorCanFinishNow);
    SAVED(isPremium);
    SAVED(isPromotion);
    SAVED(name);
}

void ProductionState::describe(Fields& fields) {
    SAVED(id);
    SAVED(floor);
    SAVED(slot);
    SAVED(state);
    SAVED(productionFinishTime);
    SAVED(sellingFinishTime);
    SAVED(unlocked);
}

void TrainingState::describe(Fields& fields) {
    SAVED(state);
    SAVED(finishTrainingPreparationTime);
}

void TunnelState::describe(Fields& fields) {
    SAVED(nextKeeplingDrawTime);
    SAVED(nextKeeplingArrivalTime);
    SAVED(numberOfKeeplingsLeftToArrive);
}

void FriendState::describe(Fields& fields) {
    SAVED(collectTime);
    // An empty nickname or avatar is saved as null, while the other texts of a friend use the
    // plain string form.
    SAVED_AS(NullWhenEmpty, nickname);
    SAVED_AS(NullWhenEmpty, avatar);
    SAVED(floorsNum);
    SAVED(hiredFriendsNum);
    SAVED(elevatorId);
    SAVED(fbId);
    SAVED(fbNickname);
    SAVED(fbSurname);
    SAVED(friendCode);
    SAVED(deviceId);
    SAVED(waitingOnTunnelFloor);
    SAVED(fakeFriend);
    // Saved here as well as in the resident's record; after loading, this value decides unless it
    // is negative.
    SAVED(homeFloor);
}

void OwnedFriendState::describe(Fields& fields) {
    SAVED(fbId);
    SAVED(deviceId);
    SAVED(homeFloor);
    SAVED(collectTime);
}

void AchievementState::describe(Fields& fields) {
    SAVED(id);
    SAVED(completed);
    SAVED(progressStatus1);
    SAVED(progressStatus2);
    SAVED(progressStatus3);
    SAVED(collectedBonus);
    SAVED(fb_shared);
}

void PromotionsState::describe(Fields& fields) {
    SAVED(timesWhenNextPromotionCanOccur);
}

void TutorialState::describe(Fields& fields) {
    SAVED(tutorialBasicCompleted);
    SAVED(tutorialCelebritiesCompleted);
    SAVED(tutorialFriendsCompleted);
    SAVED(tutorialTunnelCompleted);
    // A record made without an argument holds -86,400,000 here, one day before the epoch, so the
    // date must allow negative numbers.
    SAVED_AS(AsDate, tutorialCouriersLastShowDate);
    SAVED(tutorialCouriersShowCount);
    SAVED(hireSpecialistPromotionCompleted);
    SAVED(constructionPromotionCompleted);
    SAVED(productionPromotionCompleted);
    SAVED(sellPromotionCompleted);
    SAVED(unlockPromotionCompleted);
    SAVED(tutorialWorkaholicCompleted);
}

}  // namespace skv
