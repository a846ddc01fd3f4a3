/*
 * Pins down basic contracts of the platform layer: the loop's order of tasks, the log lines of an
 * error, the bounds of file access, text conversion and MD5 digests. The loop and file tests run
 * on a TestPlatform, whose turn() runs what is due; the text and digest tests need no platform.
 * What a loop test expects therefore holds only after the right number of turns.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Digest.h"
#include "platform/Text.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

using namespace platform;
using namespace std::string_view_literals;

namespace {

TEST(Loop, AnswersLaterInOrderAndSurvivesAThrow) {
    test::TestPlatform platform;
    const test::LogCapture log;
    Loop& loop = *platform.loop;
    std::string order;
    // Posted from within a task, 'c' waits for the next turn, although it is queued before 'a' is
    // added. The throw ends this task alone: 'b' still runs in the same turn.
    loop.post([&] {
        loop.post([&] { order += 'c'; });
        order += 'a';
        throw std::runtime_error("slip");
    });
    loop.post([&] { order += 'b'; });
    loop.cancel(loop.schedule(0, [&] { order += 'x'; }));

    platform.turn();
    EXPECT_EQ(order, "ab");
    EXPECT_TRUE(log.hasError("error message: slip"));
    platform.turn();
    EXPECT_EQ(order, "abc");
}

// The third line is the stack as the platform describes it, where it describes one.
TEST(Log, AnUncaughtErrorTakesThreeLinesTheLastItsStack) {
    const test::LogCapture log;
    // 110 is the value of ETIMEDOUT on Linux, so the expected ID and message hold for that
    // platform.
    logErrorsOf([] { throw std::system_error(std::make_error_code(std::errc::timed_out), "slip"); });
    ASSERT_EQ(log.errors.size(), 3);
    EXPECT_EQ(log.errors[0], "[SKV] errorID: 110, name: std::system_error ");
    EXPECT_EQ(log.errors[1], "[SKV] error message: slip: Connection timed out ");
    EXPECT_TRUE(log.errors[2].starts_with("[SKV] stack trace: ")) << log.errors[2];
    EXPECT_NE(log.errors[2].find(" < "), std::string::npos) << log.errors[2];

    const std::vector<const char*> twoFrames{"game(+0x1a) [0x51a]", "libc.so.6(__libc_start_main+0x85) [0x7f85]"};
    const std::pair<std::vector<const char*>, std::string_view> lines[] = {
        {twoFrames, "stack trace: game(+0x1a) [0x51a] < libc.so.6(__libc_start_main+0x85) [0x7f85]"},
        {{}, "stack trace: none, the platform gives no frames"},
    };
    for (const auto& [frames, line] : lines) EXPECT_EQ(stackTraceLine(frames), line);
}

TEST(Loop, RunsATaskScheduledAgainOnceMoreUntilItIsCancelledOrCleared) {
    test::TestPlatform platform;
    Loop& loop = *platform.loop;
    EXPECT_THROW(loop.scheduleAgain(0), std::logic_error);
    std::vector<int> runs;
    Loop::Id again = 0;
    const auto repeating = [&](int name, int times, std::function<void()> last = {}) {
        // The count sits behind a shared pointer because a captured int would be const in this
        // lambda, and copies of the std::function would each count alone.
        loop.schedule(10, [&, name, last, left = std::make_shared<int>(times)] {
            runs.push_back(name);
            again = loop.scheduleAgain(10);
            if (--*left == 0 && last) last();
        });
    };

    // Each run waits its turn and its time; a cancel from within, by the new id, ends it.
    repeating(1, 3, [&] { loop.cancel(again); });
    for (int turn = 0; turn < 6; ++turn) platform.turn(10);
    EXPECT_EQ(runs, (std::vector{1, 1, 1}));

    runs.clear();
    // clear() comes after scheduleAgain() in the same run, so it drops the run just queued and 2
    // appears once.
    repeating(2, 1, [&] { loop.clear(); });
    for (int turn = 0; turn < 3; ++turn) platform.turn(10);
    EXPECT_EQ(runs, (std::vector{2}));
}

TEST(Files, StayInsideTheirFolderAndBelongToTheOwner) {
    test::TestPlatform platform;
    Files& files = *platform.files;
    // The sv suffix keeps the full length of a\0b, which as a plain C string would end at the zero
    // byte.
    for (const auto name : {""sv, "/etc/passwd"sv, "../x"sv, "a/../../x"sv, ".."sv, "a\0b"sv}) {
        EXPECT_FALSE(files.path(Folder::APPLICATION, name)) << name;
        EXPECT_FALSE(files.write(name, "x")) << name;
    }

    ASSERT_TRUE(files.write("a..b", "one\0two"sv));
    EXPECT_EQ(files.read(Folder::STORAGE, "a..b"), "one\0two"sv);
    struct stat status {};
    stat(files.path(Folder::STORAGE, "a..b")->c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
}

TEST(Text, ConvertsBetweenEncodingsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(toUtf16("aż日😀"), u"aż日😀");
    EXPECT_EQ(toUtf8(u"aż日😀"), "aż日😀");
    // C0 and AF can't start a character and give one replacement each; E6 97 begins a three-byte
    // character that z cuts off, and gives one for both bytes. That makes three, and z survives.
    EXPECT_EQ(toUtf16("\xC0\xAF\xE6\x97z"), u"\uFFFD\uFFFD\uFFFDz");
    EXPECT_EQ(toUtf8(std::u16string(1, 0xD83D)), "\uFFFD");
}

TEST(Text, WritesAndReadsNumbers) {
    EXPECT_EQ(concat(3.0, ' ', 0.1, ' ', 1772445600000.0, ' ', -0.0), "3 0.1 1772445600000 0");
    EXPECT_EQ(parseNumber(" -2.5\n"), -2.5);
    // The last text is well formed, but its value is beyond the range of a double.
    for (const char* text : {"", "12a", "nan", "1e999"}) EXPECT_FALSE(parseNumber(text)) << text;
}

}  // namespace

TEST(Digest, APrefixHashedOnceEndsAsTheWholeWouldForEachEnding) {
    // Across the 64-byte block on either side, and used again after each ending.
    for (const std::size_t size : {0, 1, 55, 56, 63, 64, 65, 1000}) {
        // MD5 pads with at least one byte and an eight-byte length, so 55 bytes are the most that
        // fit one block with their padding, and 56 spill into a second.
        const std::string body(size, 'b');
        const platform::Md5Prefix prefix(body);
        for (const std::string& ending : {std::string(), std::string("k"), std::string(48, 'f'), std::string(130, 'x')})
            EXPECT_EQ(prefix.hexWith(ending), platform::md5Hex(body + ending)) << size << ", " << ending.size();
    }
    EXPECT_EQ(platform::Md5Prefix("").hexWith(""), "d41d8cd98f00b204e9800998ecf8427e");
}
