// The AMF 3 reader, and the records that are made of what it reads.

#include "data/records/RecordCodec.h"
#include "fuzz/Target.h"
#include "play/SavedShelter.h"
#include "social/FriendRecords.h"
#include "utils/Base64.h"

namespace fuzz {

using namespace skv;

namespace {

// Works on the bare AMF bytes, so that a mutation alters the record and not its Base64; run puts
// on the encoding that the decoder takes.
class Amf final : public Target {
    std::vector<std::string> seeds() override { return {savedGame(), friendRecord()}; }

    void run(std::string_view input) override {
        const std::string text = Base64::encode(input);
        const Ref<Record> record = decodeRecord(text);
        if (!record) return;
        // A friend's record is read a second time through the reader that limits its weight. A
        // refusal there is a fair answer, so the result is dropped.
        if (as<FriendState>(record)) FriendRecords::read(text);
        // What was accepted gets saved, and must then load again.
        if (!decodeRecord(encodeRecord(*record))) throw std::logic_error("an accepted record does not survive saving");
    }
};

// Serves both seeds: as the one friend in the saved game, and as a record by itself.
Ref<FriendState> neighbour() {
    const auto record = makeRef<FriendState>();
    record->deviceId = "ann";
    record->nickname = "Ann";
    record->avatar = "female_red_013";
    record->floorsNum = 4;
    return record;
}

}  // namespace

std::string savedGame() {
    test::SavedShelter shelter = test::SavedShelter::small();
    shelter.addGoods(2);
    shelter->friends.push_back(neighbour());
    shelter->save_timestamp = 1;
    // Takes off the Base64 that encodeRecord puts on, as run adds it again.
    return Base64::decode(encodeRecord(*shelter));
}

std::string friendRecord() {
    return Base64::decode(encodeRecord(*neighbour()));
}

std::unique_ptr<Target> amf() {
    return std::make_unique<Amf>();
}

}  // namespace fuzz
