#include <gtest/gtest.h>

#include <vector>

#include "RuntimeFixture.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TaskFactory.h"

namespace Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using ProgressTest = RuntimeFixture;

struct Recorder {
    explicit Recorder(std::shared_ptr<VirtualClock> clock) : Time(std::move(clock)) {}

    std::shared_ptr<VirtualClock> Time;
    std::vector<float> Values;
    std::vector<Clock::Duration> Times;
    bool AllOnMain = true;

    void OnChanged(const Object& sender, float value) {
        EXPECT_TRUE(sender.IsNull());
        AllOnMain = AllOnMain && RunLoop::IsMainThread();
        Values.push_back(value);
        Times.push_back(Time->SteadyNow().time_since_epoch());
    }
    auto Handler() { return Delegate<const Object&, float>::Bind<&Recorder::OnChanged>(this); }
};

TEST_F(ProgressTest, AReportOnTheMainThreadIsPostedNotDelivered) {
    Progress<float> progress;
    Recorder recorder(clock_);
    progress.ProgressChanged.Add(recorder.Handler());
    progress.Report(0.5f);
    progress.Report(0.25f);
    EXPECT_TRUE(recorder.Values.empty());
    Loop().RunUntilIdle();
    EXPECT_EQ(recorder.Values, (std::vector<float>{0.5f, 0.25f}));
}

Task ReportEverySecond(Progress<float>* progress) {
    for (int i = 0; i < 100; i += 10) {
        progress->Report(static_cast<float>(i) / 100.0f);
        co_await Task::Delay(1000);
    }
    progress->Report(1.0f);
}

TEST_F(ProgressTest, ReportsFromThePoolArriveOnTheMainThreadInOrder) {
    Progress<float> progress;
    Recorder recorder(clock_);
    progress.ProgressChanged.Add(recorder.Handler());
    const TaskOf<Task> started =
        Task::Factory().StartNew([&progress] { return ReportEverySecond(&progress); });
    Loop().AdvanceClockBy(10s);

    std::vector<float> values;
    std::vector<Clock::Duration> times;
    for (int i = 0; i < 100; i += 10) {
        values.push_back(static_cast<float>(i) / 100.0f);
        times.push_back(std::chrono::seconds(i / 10));
    }
    values.push_back(1.0f);
    times.push_back(10s);
    EXPECT_EQ(recorder.Values, values);
    EXPECT_EQ(recorder.Times, times);
    EXPECT_TRUE(recorder.AllOnMain);
    EXPECT_TRUE(started.Result().IsCompletedSuccessfully());
}

TEST_F(ProgressTest, ReportsQueuedForAReporterThatIsGoneAreDropped) {
    Recorder recorder(clock_);
    {
        Progress<float> progress;
        progress.ProgressChanged.Add(recorder.Handler());
        progress.Report(0.1f);
    }
    Loop().RunUntilIdle();
    EXPECT_TRUE(recorder.Values.empty());
}

}  // namespace
}  // namespace Runtime::Testing
