// Apart from Program.cpp, which the benchmarks build too, without the tests' framework.

#include <gtest/gtest.h>

#include "program/Program.h"

namespace test {

void expectPlayedOnceMore(const DataFolder& data, const skv::PlayerState& before) {
    const auto after = data.saved();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->floors.size(), before.floors.size());
    EXPECT_EQ(after->sessionCount, before.sessionCount + 1);
}

}  // namespace test
