// Page construction (layout load and lookups included) beside pugixml parsing the same layout, and
// a walk of the reachable flow on a virtual clock.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/common/PageBench.h"
#include "platform/kit/Button.h"
#include "platform/kit/NameScope.h"
#include "platform/kit/ParsedLayout.h"
#include "platform/runtime/Assembly.h"
#include "platform/runtime/RunLoop.h"

namespace {

using Clock = std::chrono::steady_clock;

using PageBench::Env;

std::string LayoutText(const char* page) {
    const auto* entry =
        Runtime::Assembly::App().Find(std::string("Tallowbrook.iOS.layouts.") + page + ".xml");
    return {reinterpret_cast<const char*>(entry->Data), entry->Size};
}

// Builds a batch of pages, then has pugixml parse the layout as often: each iteration times both
// side by side, so that both see the machine in the same state. Pages are let go untimed, as the
// app never lets one go. The iteration time is the batch's build time.
template <class P>
void BM_Construct(benchmark::State& state, const char* name) {
    Env();
    const std::string text = LayoutText(name);
    constexpr int kBatch = 64;
    std::vector<std::shared_ptr<P>> kept;
    kept.reserve(kBatch);
    pugi::xml_document doc;
    Clock::duration built{};
    Clock::duration parsed{};
    std::int64_t pages = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            kept.push_back(std::make_shared<P>());
        }
        const auto middle = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            doc.reset();
            benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
        }
        const auto end = Clock::now();
        kept.clear();
        // The routines that the timed pages started are run out untimed: the app never has
        // more than one, and thousands left waiting would make the figure hang on how many
        // iterations ran.
        if constexpr (std::is_same_v<P, Tallowbrook::TimedProgressPage>) {
            Runtime::RunLoop::Main().AdvanceClockBy(std::chrono::seconds(10));
        }
        built += middle - start;
        parsed += end - middle;
        pages += kBatch;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const auto perPage = [pages](Clock::duration total) {
        return std::chrono::duration<double, std::nano>(total).count() / static_cast<double>(pages);
    };
    state.counters["build_ns"] = perPage(built);
    state.counters["parse_ns"] = perPage(parsed);
    state.counters["x_parse"] = perPage(built) / perPage(parsed);
}

// The first page of a class parses its layout into the tree that later pages reuse: that parse
// beside pugixml's, interleaved as above.
void BM_ParseLayout(benchmark::State& state, const char* name) {
    Env();
    const std::string text = LayoutText(name);
    constexpr int kBatch = 64;
    pugi::xml_document doc;
    Clock::duration tree{};
    Clock::duration parsed{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            const Kit::ParsedLayout layout(text, name);
            benchmark::DoNotOptimize(&layout.Root());
        }
        const auto middle = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            doc.reset();
            benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
        }
        const auto end = Clock::now();
        tree += middle - start;
        parsed += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["x_parse"] =
        std::chrono::duration<double>(tree).count() / std::chrono::duration<double>(parsed).count();
}

void Tap(const std::shared_ptr<Kit::Page>& page, const char* button) {
    Kit::FindByName<Kit::Button>(*page, button)->SendClicked();
    Runtime::RunLoop::Main().RunUntilIdle();
}

// The whole reachable flow, the timed steps on the virtual clock. Each walk ends on a new start
// page, where the next one begins.
void BM_FlowWalk(benchmark::State& state) {
    auto& app = Env().App;
    auto& loop = Runtime::RunLoop::Main();
    for (auto _ : state) {
        auto top = [&app]() -> std::shared_ptr<Kit::Page> {
            const auto& stack = app->Navigation().ModalStack();
            return stack.empty() ? app->MainPage() : stack.back();
        };
        const auto timed = [&] { loop.AdvanceClockBy(std::chrono::seconds(10)); };
        for (const char* button :
             {"StartControl2", "MainControl", "MainControl", "MainControl", "MainControl"}) {
            Tap(top(), button);
        }
        timed();
        Tap(top(), "OutcomeControl");
        timed();
        Tap(top(), "OutcomeControl");
        timed();
        Tap(top(), "ExtraControl");   // finish: summary after the reset
        Tap(top(), "ExtraControl");   // back to start
        Tap(top(), "StartControl1");  // text list
        Tap(top(), "TextListControl1");
        benchmark::DoNotOptimize(app->Navigation().ModalStack().size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("FlowWalk", BM_FlowWalk)->Unit(benchmark::kMillisecond);
    PageBench::ForEachPage([]<class P>(const char* name) {
        auto* construct = benchmark::RegisterBenchmark((std::string("Construct/") + name).c_str(),
                                                       BM_Construct<P>, name);
        construct->UseManualTime()->Unit(benchmark::kMicrosecond);
    });
    PageBench::ForEachPage([]<class P>(const char* name) {
        benchmark::RegisterBenchmark((std::string("ParseLayout/") + name).c_str(), BM_ParseLayout,
                                     name)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
