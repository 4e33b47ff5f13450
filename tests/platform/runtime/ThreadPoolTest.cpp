#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtime/ThreadPool.h"

namespace Runtime::Testing {
namespace {

// Far beyond any hand-over, however slow the machine: an item that never runs fails the test
// instead of hanging it.
constexpr auto Lost = std::chrono::seconds(30);

// Lets a test wait for a condition that other threads make true and announce.
class Events {
public:
    void Notify() {
        { const std::lock_guard lock(mutex_); }
        changed_.notify_all();
    }
    // False when the condition did not come true before Lost.
    bool WaitUntil(const std::function<bool()>& condition) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, Lost, condition);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};

class ThreadPoolLiveness : public ::testing::TestWithParam<std::size_t> {};

// All workers but one are held by items that block; the next item still gets the last worker,
// whether it is looking for work or asleep by then. Several rounds, since which it is varies.
TEST_P(ThreadPoolLiveness, AnItemGetsTheLastFreeWorkerWhileTheOthersBlock) {
    const std::size_t threads = GetParam();
    // Outlives the pool: a worker may still be in Notify when the test has seen what it waited for.
    Events events;
    ThreadPool pool(threads, nullptr);
    for (int round = 0; round < 5; ++round) {
        std::promise<void> gate;
        const std::shared_future<void> open = gate.get_future().share();
        std::atomic<std::size_t> blocked{0};
        std::atomic<bool> ran{false};
        for (std::size_t i = 0; i + 1 < threads; ++i) {
            pool.Post([&, open] {
                ++blocked;
                events.Notify();
                open.wait();
            });
        }
        const bool allBlocked = events.WaitUntil([&] { return blocked == threads - 1; });
        pool.Post([&] {
            ran = true;
            events.Notify();
        });
        const bool lastRan = events.WaitUntil([&] { return ran.load(); });
        gate.set_value();
        EXPECT_TRUE(allBlocked) << "round " << round;
        EXPECT_TRUE(lastRan) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, ThreadPoolLiveness, ::testing::Values(2U, 3U, 8U));

// Outside threads and the workers themselves post at once; every item runs exactly once, and
// the pool tells that it is idle when all have run.
TEST(ThreadPoolTest, PostsFromManyThreadsEachRunOnceAndThePoolGoesIdle) {
    constexpr std::size_t Posters = 4;
    constexpr std::size_t PerPoster = 2000;
    constexpr std::size_t Items = Posters * PerPoster * 2;  // each item posts a follow-up
    std::vector<std::atomic<int>> runs(Items);
    std::atomic<std::size_t> ran{0};
    Events events;
    ThreadPool pool(4, [&] { events.Notify(); });
    const auto count = [&](std::size_t item) {
        ++runs[item];
        ++ran;
    };
    std::vector<std::thread> posters;
    for (std::size_t poster = 0; poster < Posters; ++poster) {
        posters.emplace_back([&, poster] {
            for (std::size_t i = 0; i < PerPoster; ++i) {
                const std::size_t item = 2 * (poster * PerPoster + i);
                pool.Post([&, item] {
                    count(item);
                    pool.Post([&, item] { count(item + 1); });
                });
            }
        });
    }
    for (std::thread& poster : posters) {
        poster.join();
    }

    ASSERT_TRUE(events.WaitUntil([&] { return ran == Items && pool.IsIdle(); }))
        << ran << " of " << Items << " ran";
    for (std::size_t item = 0; item < Items; ++item) {
        EXPECT_EQ(runs[item], 1) << "item " << item;
    }
}

// A single worker is held while a thousand items queue up behind it, far more than the queue
// first holds, and after earlier work has moved its start along: they all run once, in the order
// they were posted.
TEST(ThreadPoolTest, AQueueOfThousandsRunsInPostOrder) {
    // Outlives the pool: the worker may still be in Notify when the test has seen the last item.
    Events events;
    ThreadPool pool(1, nullptr);
    std::vector<int> order;  // only the single worker writes it
    std::atomic<int> ran{0};
    const auto record = [&](int item) {
        order.push_back(item);
        ++ran;
        events.Notify();
    };
    constexpr int Earlier = 200;
    for (int item = 0; item < Earlier; ++item) {
        pool.Post([&, item] { record(item); });
    }
    ASSERT_TRUE(events.WaitUntil([&] { return ran == Earlier; }));
    std::promise<void> gate;
    const std::shared_future<void> open = gate.get_future().share();
    pool.Post([open] { open.wait(); });
    constexpr int Items = 1000;
    for (int item = Earlier; item < Earlier + Items; ++item) {
        pool.Post([&, item] { record(item); });
    }
    gate.set_value();

    ASSERT_TRUE(events.WaitUntil([&] { return ran == Earlier + Items; }));
    ASSERT_EQ(order.size(), static_cast<std::size_t>(Earlier + Items));
    for (int item = 0; item < Earlier + Items; ++item) {
        EXPECT_EQ(order[static_cast<std::size_t>(item)], item);
    }
}

// With its only worker held, the pool is destroyed: the queued item never runs, and what its
// captures post as they are let go is dropped too; the destructor returns only after the held
// item has finished.
TEST(ThreadPoolTest, DestructionDropsQueuedWorkAndWaitsForRunningWork) {
    auto pool = std::make_unique<ThreadPool>(1, nullptr);
    ThreadPool* const dying = pool.get();
    Events events;
    std::promise<void> gate;
    const std::shared_future<void> open = gate.get_future().share();
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> queuedRan{false};
    std::atomic<bool> lateRan{false};
    std::atomic<bool> dropped{false};
    struct Probe {
        std::function<void()> OnDrop;
        ~Probe() { OnDrop(); }
    };
    auto probe = std::make_shared<Probe>();
    probe->OnDrop = [&] {
        dying->Post([&] { lateRan = true; });
        dropped = true;
        events.Notify();
    };

    pool->Post([&, open] {
        started = true;
        events.Notify();
        open.wait();
        finished = true;
    });
    ASSERT_TRUE(events.WaitUntil([&] { return started.load(); }));
    pool->Post([&, probe = std::move(probe)] { queuedRan = true; });
    std::thread destroyer([&] { pool.reset(); });
    const bool wasDropped = events.WaitUntil([&] { return dropped.load(); });
    gate.set_value();
    destroyer.join();

    EXPECT_TRUE(wasDropped);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(queuedRan);
    EXPECT_FALSE(lateRan);
}

std::size_t ThreadsOfThisProcess() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// A pool makes its threads on the first post, not before.
TEST(ThreadPoolTest, ThreadsStartWithTheFirstPost) {
    // A runtime may make a helper thread of its own when the process makes its first thread (the
    // thread sanitizer does); one made and joined here first keeps that out of the count.
    std::thread([] {}).join();
    const std::size_t before = ThreadsOfThisProcess();
    {
        ThreadPool unused(3, nullptr);
        EXPECT_EQ(ThreadsOfThisProcess(), before);
    }
    ThreadPool pool(3, nullptr);
    std::promise<void> ran;
    pool.Post([&ran] { ran.set_value(); });
    EXPECT_EQ(ThreadsOfThisProcess(), before + 3);
    EXPECT_EQ(ran.get_future().wait_for(Lost), std::future_status::ready);
}

}  // namespace
}  // namespace Runtime::Testing
