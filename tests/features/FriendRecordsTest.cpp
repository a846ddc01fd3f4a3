#include "social/FriendRecords.h"

#include <gtest/gtest.h>

#include "data/amf/Amf.h"
#include "data/records/RecordCodec.h"
#include "utils/Base64.h"

namespace test {
namespace {

using namespace skv;

// The game's own record at its largest: the longest names that the game and the network take, and ids and a look as
// long as a friend's record may carry.
std::string largestRecord() {
    const auto record = makeRef<FriendState>();
    for (int unit = 0; unit < 24; ++unit) record->nickname += "\xef\xbd\x97";
    record->fbNickname = std::string(96, 'f');
    record->fbSurname = std::string(96, 's');
    record->fbId = std::string(128, '1');
    record->deviceId = std::string(128, 'd');
    record->avatar = std::string(128, 'a');
    record->friendCode = "ABCDEF";
    record->floorsNum = record->hiredFriendsNum = record->elevatorId = 9999;
    return encodeRecord(*record);
}

// 69 KB of Base64, as the server keeps it: one text of 2,000 bytes, written once and then referred to 25,000 times,
// in a member that the game does not know.
std::string heavyRecord(const std::string& deviceId) {
    amf::Nodes nodes;
    amf::Node& many = nodes.emplace_back(amf::Node{amf::Marker::ARRAY});
    many.items.assign(25'000, std::string(2'000, 'h'));
    amf::Node& record = nodes.emplace_back(amf::Node{amf::Marker::OBJECT, "FriendState"});
    record.members = {{"deviceId", deviceId}, {"nickname", std::string("Heavy")}, {"extra", &many}};
    return Base64::encode(amf::write(&record));
}

TEST(FriendRecords, AreReadUpToAWeightThatTheGamesOwnFitsManyTimesOver) {
    const std::string largest = largestRecord();
    std::cout << "the game's largest record takes " << largest.size() << " bytes\n";
    const auto read = FriendRecords::read(largest);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fbSurname, std::string(24, 's'));
    EXPECT_TRUE(decodeRecord<FriendState>(largest, FriendRecords::MAX_WEIGHT / 16));

    // Short, but heavy once spelt out: refused as a friend's record, though a saved game may weigh that much.
    const std::string heavy = heavyRecord("heavy-device");
    std::cout << "the heavy record takes " << heavy.size() << " bytes\n";
    EXPECT_FALSE(FriendRecords::read(heavy));
    const auto asSave = decodeRecord<FriendState>(heavy);
    ASSERT_TRUE(asSave);
    EXPECT_EQ(asSave->deviceId, "heavy-device");
}

}  // namespace
}  // namespace test
