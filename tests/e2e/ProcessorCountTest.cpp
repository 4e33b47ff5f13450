// The text list page's second row: the processors the program may run on, not the machine's.

#include <gtest/gtest.h>
#include <sched.h>

#include <string>

#include "Program.h"

namespace {

// The lowest processor this test may run on, so that the program is pinned to one it may use.
int FirstAllowedProcessor() {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof(mask), &mask) != 0) {
        return 0;
    }
    int processor = 0;
    while (processor < CPU_SETSIZE - 1 && !CPU_ISSET(processor, &mask)) {
        ++processor;
    }
    return processor;
}

TEST(ProcessorCountTest, ATextListPinnedToOneProcessorCountsOne) {
    const auto run = EndToEnd::RunProgramUnder(
        {"/usr/bin/taskset", "-c", std::to_string(FirstAllowedProcessor())}, {"--clock", "virtual"},
        "tap StartControl1\nshow\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("\n  2. 1\n"), std::string::npos) << run.Out;
}

}  // namespace
