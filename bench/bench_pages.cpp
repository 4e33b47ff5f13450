// Page construction (layout load and lookups included) beside pugixml parsing the same layout,
// a walk of the reachable flow on a virtual clock, and the memory a page keeps on the modal stack.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <pugixml.hpp>
#include <string>

#include "app/App.h"
#include "app/AppTypes.h"
#include "app/SessionState.h"
#include "pages/OrphanFollowUpPage.h"
#include "pages/OrphanFormPage.h"
#include "pages/OrphanPage.h"
#include "pages/PostSummaryPage.h"
#include "pages/PreProgressPage.h"
#include "pages/PreSummaryPage.h"
#include "pages/ProgressOutcomePage0.h"
#include "pages/ProgressOutcomePage1.h"
#include "pages/ProgressOutcomePage2.h"
#include "pages/ProgressOutcomePage3.h"
#include "pages/ProgressOutcomePage4.h"
#include "pages/ResourceTextListPage.h"
#include "pages/SessionSummaryPage.h"
#include "pages/StartPage.h"
#include "pages/TimedProgressPage.h"
#include "platform/kit/Button.h"
#include "platform/kit/NameScope.h"
#include "platform/kit/TypeRegistry.h"
#include "platform/runtime/Assembly.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/RunLoop.h"
#include "platform/runtime/VirtualClock.h"

// Live heap bytes, for the memory a page keeps.
namespace {
std::atomic<long long> liveBytes{0};
}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
void operator delete(void* p) noexcept {
    if (p != nullptr) {
        liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
        std::free(p);
    }
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using namespace Tallowbrook;
using Clock = std::chrono::steady_clock;

// One app for the whole run, on a virtual clock so timed pages never fire while measured.
struct Environment {
    Environment() {
        Runtime::Clock::SetCurrent(std::make_shared<Runtime::VirtualClock>(
            Runtime::Clock::WallTime(std::chrono::hours(24 * 365 * 55))));
        Runtime::Debug::SetSink([](std::string_view) {});
        Kit::TypeRegistry::Instance().Include(&RegisterAppTypes);
        app = std::make_shared<App>();
    }
    std::shared_ptr<App> app;
};

Environment& Env() {
    static Environment env;
    return env;
}

std::string LayoutText(const char* page) {
    const auto* entry =
        Runtime::Assembly::App().Find(std::string("Tallowbrook.iOS.layouts.") + page + ".xml");
    return {reinterpret_cast<const char*>(entry->Data), entry->Size};
}

// Nanoseconds pugixml takes to parse the page's layout text, its floor.
double ParseFloorNs(const std::string& text) {
    constexpr int kRounds = 2000;
    pugi::xml_document doc;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        doc.reset();
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    }
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kRounds;
}

template <class P>
void BM_Construct(benchmark::State& state, const char* name) {
    Env();
    const double floor = ParseFloorNs(LayoutText(name));
    std::int64_t n = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::make_shared<P>());
        ++n;
    }
    const double each = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / n;
    state.counters["parse_ns"] = floor;
    state.counters["x_parse"] = each / floor;
}

void BM_Parse(benchmark::State& state, const char* name) {
    const std::string text = LayoutText(name);
    pugi::xml_document doc;
    for (auto _ : state) {
        doc.reset();
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    }
}

// Heap bytes that one more page of class P keeps once pushed on the modal stack.
template <class P>
void BM_MemoryPerPage(benchmark::State& state, const char* /*name*/) {
    auto& navigation = Env().app->Navigation();
    constexpr int kPages = 200;
    long long kept = 0;
    for (auto _ : state) {
        Runtime::RunLoop::Main().RunUntilIdle();
        const long long before = liveBytes.load();
        for (int i = 0; i < kPages; ++i) {
            benchmark::DoNotOptimize(navigation.PushModalAsync(std::make_shared<P>()));
        }
        Runtime::RunLoop::Main().RunUntilIdle();
        kept = (liveBytes.load() - before) / kPages;
    }
    state.counters["bytes_per_page"] = static_cast<double>(kept);
}

void Tap(const std::shared_ptr<Kit::Page>& page, const char* button) {
    Kit::FindByName<Kit::Button>(*page, button)->SendClicked();
    Runtime::RunLoop::Main().RunUntilIdle();
}

// The whole reachable flow, the timed steps on the virtual clock. Each walk ends on a new start
// page, where the next one begins.
void BM_FlowWalk(benchmark::State& state) {
    auto& app = Env().app;
    auto& loop = Runtime::RunLoop::Main();
    for (auto _ : state) {
        auto top = [&app]() -> std::shared_ptr<Kit::Page> {
            const auto& stack = app->Navigation().ModalStack();
            return stack.empty() ? app->MainPage() : stack.back();
        };
        const auto timed = [&] { loop.AdvanceClockBy(std::chrono::seconds(10)); };
        for (const char* button : {"StartControl2", "MainControl", "MainControl", "MainControl",
                                   "MainControl"}) {
            Tap(top(), button);
        }
        timed();
        Tap(top(), "OutcomeControl");
        timed();
        Tap(top(), "OutcomeControl");
        timed();
        Tap(top(), "ExtraControl");    // finish: summary after the reset
        Tap(top(), "ExtraControl");    // back to start
        Tap(top(), "StartControl1");   // text list
        Tap(top(), "TextListControl1");
        benchmark::DoNotOptimize(app->Navigation().ModalStack().size());
    }
}

template <class P>
void RegisterPage(const char* name, std::int64_t constructIterations = 0) {
    benchmark::RegisterBenchmark((std::string("Parse/") + name).c_str(), BM_Parse, name);
    auto* construct =
        benchmark::RegisterBenchmark((std::string("Construct/") + name).c_str(), BM_Construct<P>, name);
    if (constructIterations > 0) {
        construct->Iterations(constructIterations);
    }
    benchmark::RegisterBenchmark((std::string("MemoryPerPage/") + name).c_str(), BM_MemoryPerPage<P>,
                                 name)
        ->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
    // First: the timed pages that later benchmarks leave waiting must not fire into this walk.
    benchmark::RegisterBenchmark("FlowWalk", BM_FlowWalk)->Unit(benchmark::kMillisecond);
    RegisterPage<StartPage>("StartPage");
    RegisterPage<PreSummaryPage>("PreSummaryPage");
    RegisterPage<SessionSummaryPage>("SessionSummaryPage");
    RegisterPage<PostSummaryPage>("PostSummaryPage");
    RegisterPage<PreProgressPage>("PreProgressPage");
    // Every timed page starts a routine that waits on the virtual clock for the rest of the run.
    RegisterPage<TimedProgressPage>("TimedProgressPage", 5000);
    RegisterPage<ProgressOutcomePage0>("ProgressOutcomePage0");
    RegisterPage<ProgressOutcomePage1>("ProgressOutcomePage1");
    RegisterPage<ProgressOutcomePage2>("ProgressOutcomePage2");
    RegisterPage<ProgressOutcomePage3>("ProgressOutcomePage3");
    RegisterPage<ProgressOutcomePage4>("ProgressOutcomePage4");
    RegisterPage<ResourceTextListPage>("ResourceTextListPage");
    RegisterPage<OrphanPage>("OrphanPage");
    RegisterPage<OrphanFollowUpPage>("OrphanFollowUpPage");
    RegisterPage<OrphanFormPage>("OrphanFormPage");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
