// What a thread pays to hand work to the thread pool, beside the machine's floor: handing one item
// to a plain thread that sleeps on a condition variable. Only the posting call is timed; between
// timed posts the program waits, untimed, until the receiving threads sleep again.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/runtime/ThreadPool.h"

namespace {

using Clock = std::chrono::steady_clock;

// A thread in state S waits in the kernel: what a wake-up has to reach.
bool Asleep(const std::string& taskDir) {
    FILE* file = std::fopen((taskDir + "/stat").c_str(), "r");
    if (file == nullptr) {
        return true;  // the thread has ended
    }
    char buffer[512];
    const std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    buffer[length] = '\0';
    // The state follows the command name, which is in parentheses and may hold anything.
    const std::string text(buffer);
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'S';
}

void WaitUntilAsleep(pid_t tid) {
    const std::string dir = "/proc/self/task/" + std::to_string(tid);
    while (!Asleep(dir)) {
        std::this_thread::yield();
    }
}

// Every thread of the process but the caller; the pool's workers have no ids to ask for.
void WaitUntilOthersAsleep() {
    const std::string self = std::to_string(gettid());
    for (bool all = false; !all;) {
        all = true;
        DIR* tasks = opendir("/proc/self/task");
        while (const dirent* entry = readdir(tasks)) {
            const std::string name = entry->d_name;
            if (name[0] != '.' && name != self && !Asleep("/proc/self/task/" + name)) {
                all = false;
            }
        }
        closedir(tasks);
        if (!all) {
            std::this_thread::yield();
        }
    }
}

double Nanoseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::nano>(duration).count();
}

// Keeps the processor busy for the given time, as work of that length would.
void Spin(std::int64_t nanoseconds) {
    const auto until = Clock::now() + std::chrono::nanoseconds(nanoseconds);
    while (Clock::now() < until) {
    }
}

// The floor: lock, push, notify_one to a thread that sleeps on a condition variable.
void BM_WakeSleepingThread(benchmark::State& state) {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> queue;
    bool stop = false;
    std::atomic<pid_t> sleeperId{0};
    std::atomic<std::int64_t> ran{0};
    std::thread sleeper([&] {
        sleeperId = gettid();
        std::unique_lock lock(mutex);
        for (;;) {
            ready.wait(lock, [&] { return stop || !queue.empty(); });
            if (stop) {
                return;
            }
            auto item = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            item();
            lock.lock();
        }
    });
    while (sleeperId == 0) {
        std::this_thread::yield();
    }
    std::int64_t posted = 0;
    for (auto _ : state) {
        WaitUntilAsleep(sleeperId);
        const auto start = Clock::now();
        {
            std::lock_guard lock(mutex);
            queue.emplace_back([&ran] { ran.fetch_add(1, std::memory_order_release); });
        }
        ready.notify_one();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ++posted;
        while (ran.load(std::memory_order_acquire) != posted) {
            std::this_thread::yield();
        }
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    ready.notify_one();
    sleeper.join();
}

// One post to the process's pool while all its workers sleep.
void BM_PostToPool(benchmark::State& state) {
    Runtime::ThreadPool& pool = Runtime::ThreadPool::Instance();
    std::atomic<std::int64_t> ran{0};
    std::int64_t posted = 0;
    for (auto _ : state) {
        WaitUntilOthersAsleep();
        const auto start = Clock::now();
        pool.Post([&ran] { ran.fetch_add(1, std::memory_order_release); });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ++posted;
        while (ran.load(std::memory_order_acquire) != posted) {
            std::this_thread::yield();
        }
    }
}

// A burst of posts, one every ~3 us (about a page build apart), of items that each keep a worker
// busy for range(0) ns; the burst starts on a sleeping pool. Iteration time is the time spent in
// the posts; slow_posts is the share of posts that took over a microsecond, which a wake-up does.
void BM_PostBurst(benchmark::State& state) {
    constexpr int kBurst = 64;
    constexpr auto kApart = std::chrono::microseconds(3);
    const std::int64_t workNs = state.range(0);
    Runtime::ThreadPool& pool = Runtime::ThreadPool::Instance();
    std::atomic<std::int64_t> ran{0};
    std::int64_t posted = 0;
    std::int64_t slow = 0;
    Clock::duration total{};
    for (auto _ : state) {
        WaitUntilOthersAsleep();
        Clock::duration burst{};
        auto next = Clock::now();
        for (int i = 0; i < kBurst; ++i) {
            while (Clock::now() < next) {
            }
            const auto start = Clock::now();
            pool.Post([&ran, workNs] {
                Spin(workNs);
                ran.fetch_add(1, std::memory_order_release);
            });
            const auto end = Clock::now();
            burst += end - start;
            slow += end - start > std::chrono::microseconds(1) ? 1 : 0;
            next = end + kApart;
        }
        posted += kBurst;
        total += burst;
        state.SetIterationTime(std::chrono::duration<double>(burst).count());
        while (ran.load(std::memory_order_acquire) != posted) {
            std::this_thread::yield();
        }
    }
    state.counters["post_ns"] = Nanoseconds(total) / static_cast<double>(posted);
    state.counters["slow_posts"] = static_cast<double>(slow) / static_cast<double>(posted);
}

BENCHMARK(BM_WakeSleepingThread)
    ->Name("WakeSleepingThread")
    ->UseManualTime()
    ->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PostToPool)->Name("PostToPool")->UseManualTime()->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PostBurst)
    ->Name("PostBurst")
    ->Arg(0)
    ->Arg(2000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
