#pragma once

#include <string>
#include <string_view>

#include "data/amf/Amf.h"
#include "data/records/Record.h"

namespace skv {

// A record and all that it holds, as Base64 text of AMF 3. What is shared is still shared when it is read back.
std::string encodeRecord(const Record& record);

// The record in a text from outside; empty, and logged, when the text is no sound record or would weigh more than
// `maxWeight` bytes with every reference spelt out.
Ref<Record> decodeRecord(std::string_view text, std::size_t maxWeight = amf::MAX_WEIGHT);

// The same, but empty too for a record of another class.
template <class Wanted>
Ref<Wanted> decodeRecord(std::string_view text, std::size_t maxWeight = amf::MAX_WEIGHT) {
    return as<Wanted>(decodeRecord(text, maxWeight));
}

}  // namespace skv
