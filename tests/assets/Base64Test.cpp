/*
 * Checks that encoding gives exact, padded text which decodes to the same bytes, and that decoding
 * tolerates stray characters and absent padding.
 */
#include "utils/Base64.h"

#include <gtest/gtest.h>

namespace skv {
namespace {

TEST(Base64, EncodesWithPaddingAndDecodesLeniently) {
    // The last bytes need an explicit length because they end in a zero. FB FF 00 splits into 62,
    // 63, 60 and 0, which covers both '+' and '/'.
    const std::pair<std::string, std::string> encodings[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFB\xFF\0", 3), "+/8A"}};
    for (const auto& [bytes, text] : encodings) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
    // A fifth character alone carries six bits, too few for a byte, and is dropped. Padding too
    // early in a group is skipped, but after two or three characters it ends the text.
    const std::pair<const char*, const char*> leniencies[] = {
        {" Z m\n9\x7F\xC3v", "foo"},
        {"Zm8", "fo"},
        {"Zm9vY", "foo"},
        {"=Z=m9v", "foo"},
        {"Zg==Zm9v", "f"},
        {"Zm8=Zg", "fo"},
        // A character of two bytes, after which every byte is still read.
        {"Zm\xC3\xA9"
         "9v",
         "foo"}};
    for (const auto& [text, bytes] : leniencies) EXPECT_EQ(Base64::decode(text), bytes) << text;
}

}  // namespace
}  // namespace skv
