/*
 * Turns a record and all that it refers to into text and back, with each record's `describe`
 * handling the members in both directions. Writing goes from records to AMF nodes, to bytes, to
 * Base64; reading goes the other way and picks the class by the node's alias. The maps in Transfer
 * keep one node per record and one record per node, so a single Transfer has to serve a whole
 * text.
 */
#include "data/records/RecordCodec.h"

#include "data/records/Fields.h"
#include "data/records/PlayerState.h"
#include "utils/Base64.h"

namespace skv {

namespace {

template <class R>
Ref<Record> make() {
    return makeRef<R>();
}

struct SavedClass {
    std::string_view alias;
    // None for a name that only stands as the type of a vector.
    Ref<Record> (*make)();
};

// Each alias with a maker must equal what that class's `alias()` returns, since that is the name
// written to the node. A class left out here can be saved but not read back.
constexpr SavedClass SAVED_CLASSES[] = {
    {"PlayerState", make<PlayerState>},
    {"KeeplingState", make<KeeplingState>},
    {"CelebrityState", make<CelebrityState>},
    {"WorkaholicState", make<WorkaholicState>},
    {"FloorState", make<FloorState>},
    {"ProductionState", make<ProductionState>},
    {"TrainingState", make<TrainingState>},
    {"KeeplingQueueState", make<KeeplingQueueState>},
    {"Bonus", make<Bonus>},
    {"VecKeeplingState", nullptr},
    {"FriendState", make<FriendState>},
    {"CurrencyManager", make<CurrencyManager>},
    {"String", nullptr},
    {"TutorialState", make<TutorialState>},
    {"PromotionsState", make<PromotionsState>},
    {"Date", nullptr},
    {"AchievementState", make<AchievementState>},
    {"TunnelState", make<TunnelState>},
    {"OwnedFriendState", make<OwnedFriendState>},
};

constexpr auto ALIASES = [] {
    std::array<std::string_view, std::size(SAVED_CLASSES)> aliases;
    std::ranges::transform(SAVED_CLASSES, aliases.begin(), &SavedClass::alias);
    return aliases;
}();

}  // namespace

const amf::Node& expectNode(const amf::Value& value, amf::Marker kind) {
    const amf::Node* node = expect<const amf::Node*>(value);
    if (node->kind != kind) throw amf::Error("a member is of the wrong type");
    return *node;
}

double expectNumber(const amf::Value& value) {
    const auto* whole = std::get_if<std::int32_t>(&value);
    return whole ? *whole : expect<double>(value);
}

// Both bounds are inclusive. NaN fails both comparisons, so it is refused as well.
double expectNumber(const amf::Value& value, double lowest, double highest) {
    const double number = expectNumber(value);
    if (number >= lowest && number <= highest) return number;
    throw amf::Error("a number is out of range");
}

amf::Value writeRecord(Transfer& transfer, const Record* record) {
    if (!record) return {};
    const auto [entry, isNew] = transfer.written.try_emplace(record);
    if (isNew) {
        amf::Node& node = transfer.add(amf::Marker::OBJECT, record->alias());
        // Entered before the members are described, so that a member leading back to this record
        // finds the node instead of describing the record again without end.
        entry->second = &node;
        // The member count of the class's last finished record serves as the estimate for the next
        // one; the first reserves 0.
        std::size_t& members = transfer.membersOfClass[record->alias()];
        node.members.reserve(members);
        Fields fields = Fields::writing(transfer, node);
        // The one field list serves reading too, so it cannot be const. Writing changes nothing.
        const_cast<Record*>(record)->describe(fields);
        members = node.members.size();
    }
    return entry->second;
}

Ref<Record> readRecord(Transfer& transfer, const amf::Value& value) {
    const amf::Node& node = expectNode(value, amf::Marker::OBJECT);
    Ref<RefCounted>& restored = transfer.restored[&node];
    if (!restored) {
        const auto found = std::ranges::find(SAVED_CLASSES, node.alias, &SavedClass::alias);
        // A name that only types a vector, such as VecKeeplingState, is in the table but has no
        // maker, so it is refused like an unknown one.
        if (found == std::end(SAVED_CLASSES) || !found->make) throw amf::Error("an object is no record");
        const Ref<Record> record = found->make();
        Fields fields = Fields::reading(transfer, node);
        record->describe(fields);
        restored = record;
    }
    return as<Record>(restored);
}

std::string encodeRecord(const Record& record) {
    Transfer transfer;
    return Base64::encode(amf::write(writeRecord(transfer, &record)));
}

Ref<Record> decodeRecord(std::string_view text, std::size_t maxWeight) {
    try {
        Transfer transfer;
        // Only amf::Error means an unreadable text; any other exception goes on to the caller.
        return readRecord(transfer, amf::read(Base64::decode(text), transfer.nodes, ALIASES, maxWeight));
    } catch (const amf::Error& error) {
        logInfo("A record cannot be read:", error.what());
        return nullptr;
    }
}

}  // namespace skv
