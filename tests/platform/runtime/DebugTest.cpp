/*
 * Tests Debug::WriteLine. By default each call writes one line and Environment::NewLine to stderr.
 * A sink installed with SetSink receives whole lines instead, even when many pool threads write at
 * once. Setting a null sink brings back the stderr output.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/ThreadPool.h"

namespace Runtime::Testing {
namespace {

using DebugTest = RuntimeFixture;

TEST_F(DebugTest, WritesOneLineToStderrByDefault) {
    ::testing::internal::CaptureStderr();
    Debug::WriteLine("System.Int32");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "System.Int32\n");
    EXPECT_EQ(Environment::NewLine(), "\n");
}

TEST_F(DebugTest, ASinkGetsWholeLinesFromAnyThread) {
    std::vector<std::string> lines;  // guarded by the sink's own serialisation
    // SetSink hands back the sink it replaces, and a default one is already installed when the
    // test starts.
    const Debug::Sink previous =
        Debug::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(previous);
    constexpr int kWriters = 32;
    for (int i = 0; i < kWriters; ++i) {
        ThreadPool::Instance().Post([] { Debug::WriteLine(std::string(100, 'x')); });
    }
    // The size check below relies on RunUntilIdle having let every posted write finish.
    Loop().RunUntilIdle();
    // A null sink goes back to stderr output, as the final write checks.
    Debug::SetSink(nullptr);

    // Each of the 32 writes must arrive once, as one whole 100-character line, with nothing
    // interleaved.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kWriters));
    for (const std::string& line : lines) {
        EXPECT_EQ(line, std::string(100, 'x'));
    }
    ::testing::internal::CaptureStderr();
    Debug::WriteLine("back");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "back\n");
}

}  // namespace
}  // namespace Runtime::Testing
