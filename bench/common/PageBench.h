#pragma once
// What the page benchmarks share: one app on a virtual clock, and every page class with its name.

#include <chrono>
#include <memory>
#include <string_view>

#include "app/App.h"
#include "app/AppTypes.h"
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
#include "platform/kit/TypeRegistry.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/VirtualClock.h"

namespace PageBench {

// One app for the whole run, on a virtual clock so timed pages never fire while measured.
struct Environment {
    Environment() {
        Runtime::Clock::SetCurrent(std::make_shared<Runtime::VirtualClock>(
            Runtime::Clock::WallTime(std::chrono::hours(24 * 365 * 55))));
        Runtime::Debug::SetSink([](std::string_view) {});
        Kit::TypeRegistry::Instance().Include(&Tallowbrook::RegisterAppTypes);
        App = std::make_shared<Tallowbrook::App>();
    }
    std::shared_ptr<Tallowbrook::App> App;
};

inline Environment& Env() {
    static Environment env;
    return env;
}

// Calls visit.template operator()<P>(name) for every page class P, in the order of the flow.
template <class Visit>
void ForEachPage(Visit&& visit) {
    using namespace Tallowbrook;
    visit.template operator()<StartPage>("StartPage");
    visit.template operator()<PreSummaryPage>("PreSummaryPage");
    visit.template operator()<SessionSummaryPage>("SessionSummaryPage");
    visit.template operator()<PostSummaryPage>("PostSummaryPage");
    visit.template operator()<PreProgressPage>("PreProgressPage");
    visit.template operator()<TimedProgressPage>("TimedProgressPage");
    visit.template operator()<ProgressOutcomePage0>("ProgressOutcomePage0");
    visit.template operator()<ProgressOutcomePage1>("ProgressOutcomePage1");
    visit.template operator()<ProgressOutcomePage2>("ProgressOutcomePage2");
    visit.template operator()<ProgressOutcomePage3>("ProgressOutcomePage3");
    visit.template operator()<ProgressOutcomePage4>("ProgressOutcomePage4");
    visit.template operator()<ResourceTextListPage>("ResourceTextListPage");
    visit.template operator()<OrphanPage>("OrphanPage");
    visit.template operator()<OrphanFollowUpPage>("OrphanFollowUpPage");
    visit.template operator()<OrphanFormPage>("OrphanFormPage");
}

}  // namespace PageBench
