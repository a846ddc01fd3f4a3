/*
 * Turns game records into Base64 text of AMF3 bytes and back, and checks the results byte by byte
 * or field by field. Expected bytes are spelled in a small notation that bytes() expands; decode()
 * wraps such a spelling in Base64 for decodeRecord, so that malformed input can be written by
 * hand. fullGame() builds one densely linked game for the round-trip and damage tests. The last
 * test fixes the clock and the time zone to check a date that a new PlayerState works out for
 * itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "data/amf/Amf.h"
#include "data/content/Rows.h"
#include "data/records/PlayerState.h"
#include "data/records/RecordCodec.h"
#include "desktop/ScopedVariable.h"
#include "platform/Device.h"
#include "platform/Digest.h"
#include "platform/desktop/SystemClock.h"
#include "support/TestPlatform.h"
#include "utils/Base64.h"
#include "utils/Calendar.h"

using namespace skv;

namespace {

// Bytes from pairs of hexadecimal digits and 'quoted texts', with spaces between them.
std::string bytes(std::string_view spelling) {
    std::string result;
    // Splitting at the quote sign gives pieces that lie in turn outside and inside quotes. The
    // flag is flipped before its first use, so it starts as true to make the first piece
    // hexadecimal. Quoted pieces are split at spaces as well, so a space inside quotes is lost.
    // For example, "06 05 'ab'" gives the bytes 06 05 61 62.
    bool quoted = true;
    for (const std::string& piece : platform::split(spelling, "'")) {
        quoted = !quoted;
        for (const std::string& word : platform::split(piece, " ")) {
            if (!word.empty())
                result += quoted ? word : std::string(1, static_cast<char>(std::stoi(word, nullptr, 16)));
        }
    }
    return result;
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

Ref<Record> decode(std::string_view spelling) {
    return decodeRecord(Base64::encode(bytes(spelling)));
}

// Builds a game in which the same objects are reached by more than one path: visitor stands twice
// in keeplings and is a key of the move-in times, its friendState is also in friends, its skills
// are also in allFriendsSkills, and expert is also the one waiting in the queue. The round trip
// must give back that sharing, not equal copies.
Ref<PlayerState> fullGame(const platform::Platform& platform) {
    auto game = makeRef<PlayerState>(platform);
    auto floor = game->floors.emplace_back(makeRef<FloorState>());
    floor->type = FloorType::FOOD;
    floor->buildingFinishTime = test::VirtualClock::START;
    floor->productions.emplace_back(makeRef<ProductionState>())->state = ProductionStateType::SELL;
    floor->tunnelState = makeRef<TunnelState>();
    game->floors.emplace_back(makeRef<FloorState>());

    auto visitor = makeRef<KeeplingState>();
    visitor->friendState = game->friends.emplace_back(makeRef<FriendState>());
    visitor->setHomeFloor(4);
    visitor->bonus = makeRef<Bonus>("MINER", -7);
    (*visitor->skills)[FloorType::SCIENCE] = 9;
    auto expert = makeRef<CelebrityState>();
    expert->alreadyTrainedKeeplings = {3, -1};
    game->keeplings = {visitor, expert, makeRef<WorkaholicState>(), visitor};
    game->keeplingQueue->waitingCelebrityState = expert;
    game->residentialFloorKeeplingsTimes = {{visitor, std::numeric_limits<double>::max()}};
    game->allFriendsSkills["friend"] = {12, visitor->skills};

    game->currencies = makeRef<CurrencyManager>();
    // This is past 268435455, the largest integer that AMF3 holds in its 29 bits, so the amount
    // has to travel as a double.
    game->currencies->gold = 2'000'000'000;
    game->save_timestamp = 4'000'000'000;
    game->nickname = "Żółw";
    game->fbSentRequests = {"7", "7"};
    game->avaiablePremiumFloors = {
        std::make_shared<FloorPremiumRow>(FloorPremiumRow{5, 6, FloorType::FOOD, 7, "room"})};
    game->promotionsState->timesWhenNextPromotionCanOccur[PromotionTypes::INSTANT_SELL] = 99;
    game->achievements.emplace_back(makeRef<AchievementState>())->progressStatus2 = 0.25;
    game->ownedFriends.emplace_back(makeRef<OwnedFriendState>());
    game->summaryStats[CurrencyType::SOCIAL][PlayerState::GIFTED] = -5;
    game->setLanguage(LanguageType::PL_PL);
    return game;
}

TEST(Amf, ReadsAndWritesHandWorkedBytes) {
    // Integers take seven bits to a byte, with the high bit set while more follow, and a fourth
    // byte takes eight. So 128 is 81 00, one times 128 plus 0. Negative numbers are 29-bit two's
    // complement, which makes -1 all ones. A text's length is doubled and one added: the two bytes
    // of é give 05.
    const std::pair<amf::Value, const char*> scalars[] = {
        {{}, "01"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {16384, "04 81 80 00"},
        {2097151, "04 ff ff 7f"},
        {2097152, "04 80 c0 80 00"},
        {268435455, "04 bf ff ff ff"},
        {-1, "04 ff ff ff ff"},
        {-268435456, "04 c0 80 80 00"},
        {1.5, "05 3f f8 00 00 00 00 00 00"},
        {std::string(), "06 01"},
        {std::string("é"), "06 05 c3 a9"},
    };
    amf::Nodes nodes;
    for (const auto& [value, spelling] : scalars) {
        EXPECT_EQ(amf::write(value), bytes(spelling)) << spelling;
        EXPECT_EQ(amf::read(bytes(spelling), nodes, {}), value) << spelling;
    }
    EXPECT_EQ(amf::write(268435456), bytes("05 41 b0 00 00 00 00 00 00"));

    // An array with a text and its reference, a date and its reference, a fixed vector, a dictionary and two
    // anonymous objects, of which the second refers to the traits and the member name of the first.
    const amf::Node date{amf::Marker::DATE, {}, {}, {2.0}};
    const amf::Node vector{amf::Marker::INT_VECTOR, {}, {}, {-2}, true};
    const amf::Node dictionary{amf::Marker::DICTIONARY, {}, {}, {1, false}};
    const amf::Node first{amf::Marker::OBJECT, {}, {{"k", 1}}};
    const amf::Node second = first;
    const amf::Node array{
        amf::Marker::ARRAY, {}, {}, {"ab", "ab", &date, &date, &vector, &dictionary, &first, &second}};
    // The low bit tells an inline value from a reference: 11 is eight elements doubled plus one,
    // while 06 00 points to text 0. Objects are numbered apart from texts, with the array itself
    // as 0, so the repeated date is object 1, written 08 02. In the last object, 01 refers to
    // traits 0 and 02 to text 1, the name k.
    const std::string expected = bytes(
        "09 11 01  06 05 'ab'  06 00  08 01 40 00 00 00 00 00 00 00  08 02  0d 03 01 ff ff ff fe  11 03 00 04 01 02 "
        "0a 0b 01 03 'k' 04 01 01  0a 01 02 04 01 01");
    EXPECT_EQ(platform::toHex(amf::write(&array)), platform::toHex(expected));
    EXPECT_EQ(amf::write(amf::read(expected, nodes, {})), expected);
}

TEST(Records, AreSealedObjectsWhoseMembersAreMatchedByName) {
    // 23 announces inline traits with two sealed members, 2 times 16 plus 3, and 82 2c is 2 times
    // 128 plus 44, or 300.
    EXPECT_EQ(Base64::decode(encodeRecord(*makeRef<Bonus>("GOLD", 300))),
              bytes("0a 23 0b 'Bonus' 09 'type' 13 'parameter' 06 09 'GOLD' 04 82 2c"));

    // In another order, with one member unknown, one missing and one a double.
    const Ref<CurrencyManager> money = as<CurrencyManager>(
        decode("0a 33 1f 'CurrencyManager' 0d 'social' 07 'new' 09 'gold' 04 05 09 01 01 05 40 00 00 00 00 00 00 00"));
    EXPECT_EQ(std::tuple(money->gold, money->premium, money->social), std::tuple(2, 0, 5));
}

// A friend record without a name or an avatar writes null for each; a name read as null or as an empty text is none.
TEST(Records, ANewFriendRecordWritesNullForTheTextsItLacks) {
    // 81 63 is 128 plus 99, or 227, which is fourteen members times 16 plus 3. The text runs on
    // past the names into the first value, a NaN for collectTime, so that the nickname's value is
    // the next thing to append.
    const std::string traits =
        "0a 81 63 17 'FriendState' 17 'collectTime' 11 'nickname' 0d 'avatar' 13 'floorsNum' 1f 'hiredFriendsNum' "
        "15 'elevatorId' 09 'fbId' 15 'fbNickname' 13 'fbSurname' 15 'friendCode' 11 'deviceId' "
        "29 'waitingOnTunnelFloor' 15 'fakeFriend' 13 'homeFloor' 05 7f f8 00 00 00 00 00 00 ";
    const std::string rest = " 01 04 00 04 00 04 01 06 01 06 01 06 01 06 01 06 01 02 02 04 ff ff ff ff";
    EXPECT_EQ(platform::toHex(Base64::decode(encodeRecord(*makeRef<FriendState>()))),
              platform::toHex(bytes(traits + "01" + rest)));

    for (const auto& [name, read] : {std::pair{"01", ""}, {"06 01", ""}, {"06 07 'Ann'", "Ann"}}) {
        const Ref<FriendState> record = as<FriendState>(decode(traits + name + rest));
        ASSERT_TRUE(record) << name;
        EXPECT_EQ(record->nickname, read) << name;
    }
}

TEST(Records, AFullGameSurvivesTheRoundTripWithWhatItShares) {
    test::TestPlatform platform;
    const std::string encoded = encodeRecord(*fullGame(platform));
    const auto game = decodeRecord<PlayerState>(encoded);
    // Equal bytes alone would not reveal a field that the writer leaves out, since the second
    // writing would leave it out as well. The checks below therefore compare the decoded game with
    // what fullGame() set.
    EXPECT_EQ(encodeRecord(*game), encoded);

    const Ref<KeeplingState> visitor = game->keeplings.at(0);
    EXPECT_EQ(game->keeplings.at(3), visitor);
    EXPECT_EQ(game->residentialFloorKeeplingsTimes, (MoveInTimes{{visitor, std::numeric_limits<double>::max()}}));
    EXPECT_EQ(game->friends.at(0), visitor->friendState);
    EXPECT_EQ(game->allFriendsSkills.at("friend").skills, visitor->skills);
    EXPECT_EQ(game->keeplingQueue->waitingCelebrityState, as<CelebrityState>(game->keeplings.at(1)));
    EXPECT_TRUE(as<WorkaholicState>(game->keeplings.at(2)));

    EXPECT_EQ(visitor->homeFloor(), 4);
    EXPECT_EQ(visitor->skills->level(FloorType::SCIENCE), 9);
    EXPECT_EQ(game->floors.at(0)->buildingFinishTime, test::VirtualClock::START);
    EXPECT_EQ(game->floors.at(1)->buildingFinishTime, std::nullopt);
    EXPECT_EQ(game->tutorialState->tutorialCouriersLastShowDate, test::VirtualClock::START - test::DAY);
    EXPECT_EQ(game->currencies->gold, 2'000'000'000);
    EXPECT_EQ(game->save_timestamp, 4'000'000'000);
    EXPECT_EQ(game->avaiablePremiumFloors.at(0)->background, "room");
    EXPECT_EQ(game->language(), LanguageType::PL_PL);
    EXPECT_FALSE(game->avatar);
    EXPECT_FALSE(decodeRecord<FriendState>(encoded));
}

TEST(Records, HostileBytesGiveNoRecord) {
    const std::string bonusWith = "0a 13 0b 'Bonus' 03 'x' ";
    // An array of forty elements, 51 being 40 times 2 plus 1, whose first element is an empty
    // array. Objects are numbered as they appear: the Bonus is 0, this array 1 and the empty one
    // 2, so at level 2 the reference 04 names the empty array. Each element after it holds its
    // predecessor twice. That makes 39 doublings, so a reader that expands references would follow
    // 2 to the 39th paths from a few hundred bytes.
    std::string bomb = bonusWith + "09 51 01 09 01 01 ";
    for (int level = 2; level <= 40; ++level) {
        const std::string earlier = "09 " + platform::toHex(std::string(1, static_cast<char>(level * 2))) + " ";
        bomb += "09 05 01 " + earlier + earlier;
    }
    // Some of these are well-formed and fail for what they say: 0a 0b 01 01 is an anonymous
    // object, and 7f e0 starts a double near 9e307. Others point or count past what is there: 06
    // 7e refers to text 63, and ff ff ff ff claims 268435455 elements.
    const std::pair<const char*, std::string> cases[] = {
        {"nothing", ""},
        {"no record", "0a 0b 01 01"},
        {"unregistered class", bonusWith + "0a 03 09 'Evil'"},
        {"externalised", "0a 07 0b 'Bonus'"},
        {"text for a number", "0a 13 0b 'Bonus' 13 'parameter' 06 01"},
        {"number out of range", "0a 13 0b 'Bonus' 13 'parameter' 05 7f e0 00 00 00 00 00 00"},
        {"record of another class", "0a 13 17 'PlayerState' 0d 'avatar' 0a 03 0b 'Bonus'"},
        {"hole in a list", "0a 13 17 'PlayerState' 0d 'floors' 10 03 00 01 01"},
        {"reference to nothing", bonusWith + "06 7e"},
        {"reference to itself", bonusWith + "0a 00"},
        {"endless length", bonusWith + "09 ff ff ff ff 01"},
        {"too deep", bonusWith + repeated("09 03 01 ", 1000) + "01"},
        {"doubling references", bomb},
    };
    // The prefix must decode with a null value, or the cases built on it could fail because of the
    // prefix and prove nothing about what follows it.
    ASSERT_TRUE(decode(bonusWith + "01"));
    for (const auto& [name, spelling] : cases) EXPECT_FALSE(decode(spelling)) << name;
}

TEST(Records, ADamagedGameIsRefusedOrSavesAgain) {
    test::TestPlatform platform;
    const std::string whole = Base64::decode(encodeRecord(*fullGame(platform)));
    int readable = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        std::string damaged = whole;
        // Base64 is applied after the cut, so the refusal has to come from the shortened record
        // and not from broken Base64.
        EXPECT_FALSE(decodeRecord(Base64::encode(whole.substr(0, platform.random->below(count(whole))))));
        platform.random->pick(damaged) = static_cast<char>(platform.random->below(256));
        if (const auto record = decodeRecord(Base64::encode(damaged))) {
            ++readable;
            EXPECT_TRUE(decodeRecord(encodeRecord(*record)));
        }
    }
    // A byte changed inside a text or a number still leaves a game to read, and that one must save again.
    EXPECT_GT(readable, 0);
}

TEST(Records, ACloneSharesNothingAndKeepsWhatTheSourceLacks) {
    const auto expert = makeRef<CelebrityState>();
    expert->celebrityId = 3;
    expert->isPremiumFree = true;
    expert->friendState = makeRef<FriendState>();
    expert->friendState->homeFloor = 4;
    const auto copy = makeRef<CelebrityState>();
    // expert has no bonus, so this one must outlive the clone; the icon checked below shows that
    // it did.
    copy->bonus = makeRef<Bonus>("MECHANIC2");
    expert->clone(*copy);

    EXPECT_EQ(copy->celebrityId, 3);
    EXPECT_FALSE(copy->isPremiumFree);
    EXPECT_EQ(copy->bonus->getIcon(), "icon_neighbourgh_6");
    EXPECT_NE(copy->skills, expert->skills);
    EXPECT_EQ(copy->homeFloor(), 4);
    // homeFloor() and setHomeFloor() work through friendState, so this write would reach the
    // source if both held the same FriendState.
    copy->setHomeFloor(6);
    EXPECT_EQ(copy->friendState->homeFloor, 6);
    EXPECT_EQ(expert->homeFloor(), 4);
}

// Stopped at one moment, with the local time of the zone that TZ names.
class ZonedClock final : public platform::Clock {
public:
    explicit ZonedClock(platform::Millis moment) : _moment(moment) {}

    platform::Millis epochMillis() const override { return _moment; }
    platform::Millis monotonicMillis() const override { return 0; }
    platform::Millis utcOffsetMillis(platform::Millis at) const override { return _system.utcOffsetMillis(at); }

private:
    platform::Millis _moment;
    platform::SystemClock _system;
};

// The time zone for as long as it lives.
class ScopedZone {
public:
    explicit ScopedZone(const std::string& zone) : _variable("TZ", zone) { tzset(); }
    ~ScopedZone() { tzset(); }

private:
    test::ScopedVariable _variable;
};

platform::Millis utc(std::chrono::year_month_day day, std::chrono::minutes time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::sys_days{day} + time -
                                                                 std::chrono::sys_days{})
        .count();
}

// The courier lesson counts calendar days, so a new player's record puts its last showing on the day before, at the
// same time of day, also where the clocks change in between.
TEST(Records, ANewGameCountsTheCourierLessonAsShownOnTheCalendarDayBefore) {
    using namespace std::chrono;
    using namespace std::chrono_literals;
    const ScopedZone berlin("Europe/Berlin");
    // Taking off 24 hours would miss in the first two cases. From 22:30 UTC on 27 October it gives
    // 00:30 local time on the 27th, still the same day, because 25 hours lie between the two
    // evenings. From 22:30 UTC on 31 March it gives 23:30 on the 30th, two calendar days before 1
    // April, because only 23 hours lie between the two nights.
    const struct {
        platform::Millis made, lastShown;
    } cases[] = {
        // 23:30 on the day the clocks go back, from 23:30 in summer time.
        {utc(2024y / October / 27, 22h + 30min), utc(2024y / October / 26, 21h + 30min)},
        // 00:30 on the day after they went forward, from 00:30 in winter time.
        {utc(2024y / April / 1, -1h - 30min), utc(2024y / March / 30, 23h + 30min)},
        {utc(2024y / June / 15, 10h), utc(2024y / June / 14, 10h)},
    };
    for (const auto& [made, lastShown] : cases) {
        platform::Platform platform;
        platform.clock = std::make_shared<ZonedClock>(made);
        platform.device = std::make_shared<platform::Device>();
        const Millis shown = makeRef<PlayerState>(platform)->tutorialState->tutorialCouriersLastShowDate;
        EXPECT_EQ(shown, lastShown) << made;
        EXPECT_EQ(Calendar::localDay(*platform.clock, shown), Calendar::localDay(*platform.clock, made) - 1) << made;
    }
}

}  // namespace
