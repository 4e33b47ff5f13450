// The heap that a page keeps once pushed on the modal stack, and the allocations made to build and
// push it. Its own program: the counting allocator here would weigh on every other measurement.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "bench/common/PageBench.h"
#include "platform/runtime/RunLoop.h"

namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    allocations.fetch_add(1, std::memory_order_relaxed);
    return p;
}
void operator delete(void* p) noexcept {
    if (p != nullptr) {
        liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)),
                            std::memory_order_relaxed);
        std::free(p);
    }
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

// Heap bytes that one more page of class P keeps once pushed on the modal stack.
template <class P>
void BM_MemoryPerPage(benchmark::State& state) {
    auto& navigation = PageBench::Env().App->Navigation();
    constexpr int kPages = 200;
    long long kept = 0;
    long long made = 0;
    for (auto _ : state) {
        Runtime::RunLoop::Main().RunUntilIdle();
        const long long before = liveBytes.load();
        const long long madeBefore = allocations.load();
        for (int i = 0; i < kPages; ++i) {
            benchmark::DoNotOptimize(navigation.PushModalAsync(std::make_shared<P>()));
        }
        Runtime::RunLoop::Main().RunUntilIdle();
        kept = (liveBytes.load() - before) / kPages;
        made = (allocations.load() - madeBefore) / kPages;
    }
    state.counters["bytes_per_page"] = static_cast<double>(kept);
    state.counters["allocations_per_page"] = static_cast<double>(made);
}

}  // namespace

int main(int argc, char** argv) {
    PageBench::ForEachPage([]<class P>(const char* name) {
        benchmark::RegisterBenchmark((std::string("MemoryPerPage/") + name).c_str(),
                                     BM_MemoryPerPage<P>)
            ->Iterations(1);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
