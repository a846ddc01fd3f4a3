// fuzzer TARGET [libFuzzer's flags] [inputs to replay]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "fuzz/Target.h"
#include "platform/Log.h"
#include "support/TestPlatform.h"
#include "vantor/Ref.h"

namespace {

using MakeTarget = std::unique_ptr<fuzz::Target> (*)();

// Refusing an input with a logged error is fine. An exception that got as far as the frame loop is not.
void stopAtUncaught(platform::LogLevel, const std::string& line) {
    if (!line.starts_with("[SKV] error message: ")) return;
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}

struct Session {
    explicit Session(MakeTarget make) : target(make()) {}

    platform::LogRedirect log{stopAtUncaught};
    test::TempFolder corpus;
    std::unique_ptr<fuzz::Target> target;
};

// libFuzzer calls plain functions, and ends the program with `exit`.
Session* session = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::map<std::string, MakeTarget> targets{
        {"amf", fuzz::amf}, {"assets", fuzz::assets}, {"replies", fuzz::replies}, {"requests", fuzz::requests}};
    const std::span arguments(*argv + 1, *argc - 1);
    const auto chosen = arguments.empty() ? targets.end() : targets.find(arguments[0]);
    if (chosen == targets.end()) {
        std::fputs("usage: fuzzer amf|assets|replies|requests [-runs=N] [-max_total_time=SECONDS] [FILE...]\n", stderr);
        std::exit(2);
    }
    session = new Session(chosen->second);
    std::atexit([] { delete session; });

    // The target's name gives way to a folder of its seeds, unless there are inputs to replay.
    if (std::ranges::any_of(arguments.subspan(1), [](const char* argument) { return argument[0] != '-'; })) {
        arguments[0] = arguments.back();
        --*argc;
        return 0;
    }
    int number = 0;
    for (const std::string& seed : session->target->seeds()) {
        test::writeFile(platform::concat(session->corpus.path(), "/seed-", ++number), seed);
    }
    arguments[0] = const_cast<char*>(session->corpus.path().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    session->target->run({reinterpret_cast<const char*>(bytes), size});
    vantor::RefCounted::freeUnreferenced();
    return 0;
}
