#include "pages/TimedProgressPage.h"

#include <mutex>
#include <utility>

#include "app/SessionState.h"
#include "pages/ProgressOutcomePage0.h"
#include "pages/ProgressOutcomePage1.h"
#include "pages/ProgressOutcomePage2.h"
#include "pages/ProgressOutcomePage3.h"
#include "pages/ProgressOutcomePage4.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TaskFactory.h"

namespace Tallowbrook {

namespace {

using OutcomeFactory = std::shared_ptr<Kit::Page> (*)();

template <class P>
std::shared_ptr<Kit::Page> Make() {
    return std::make_shared<P>();
}

// The outcome page class for a run number. Tested unsigned against 5, so negative numbers land
// on the last row with the large ones.
OutcomeFactory OutcomeFor(std::int32_t runNumber) {
    switch (static_cast<std::uint32_t>(runNumber) < 5u ? runNumber : -1) {
        case 1:
            return &Make<ProgressOutcomePage1>;
        case 2:
            return &Make<ProgressOutcomePage2>;
        case 3:
            return &Make<ProgressOutcomePage3>;
        case 4:
            return &Make<ProgressOutcomePage4>;
        default:
            return &Make<ProgressOutcomePage0>;
    }
}

using ProgressHandler = Runtime::Delegate<const Runtime::Object&, float>;

}  // namespace

TimedProgressPage::TimedProgressPage() {
    InitializeComponent();
    progressBar->SetProgress(0.0);
    // Made here, on the main thread, so that every report is delivered there.
    progressReporter = std::make_shared<Runtime::Progress<float>>();
    progressReporter->ProgressChanged.Add(
        ProgressHandler::Bind<&TimedProgressPage::OnProgressChanged>(this));
    lifetime_ = std::make_shared<Lifetime>(this);
    const Runtime::Task started = Runtime::Task::Factory().StartNew([lifetime = lifetime_] {
        // Held until the routine's first wait, so a page going away waits for no more than that.
        const std::lock_guard lock(lifetime->Lock);
        if (lifetime->Page == nullptr) {
            return Runtime::Task::CompletedTask();
        }
        return lifetime->Page->ProgressTaskBody();
    });
    runningTasks.push_back(started);
}

Runtime::Task TimedProgressPage::ProgressTaskBody() {
    return RunProgressAsync(progressReporter);
}

// The page keeps its handler for its whole life; only a page that goes away while its routine
// still reports must stop listening, or a late report would reach a page that is gone.
TimedProgressPage::~TimedProgressPage() {
    {
        const std::lock_guard lock(lifetime_->Lock);
        lifetime_->Page = nullptr;
    }
    progressReporter->ProgressChanged.Remove(
        ProgressHandler::Bind<&TimedProgressPage::OnProgressChanged>(this));
}

Runtime::Task TimedProgressPage::RunProgressAsync(
    std::shared_ptr<Runtime::Progress<float>> reporter) {
    if (!reporter) {
        throw Runtime::NullReferenceException();
    }
    for (std::int32_t i = 0; i < 100; i += 10) {
        // Computed in double from the single-precision step and narrowed back: the nearest float
        // to i / 100, so the fourth report is 0.3f, not 0.3.
        const auto value =
            static_cast<float>(static_cast<double>(static_cast<float>(i)) / double{100.0F});
        reporter->Report(value);
        co_await Runtime::Task::Delay(1000);
    }
    reporter->Report(1.0F);
}

void TimedProgressPage::OnProgressChanged(const Runtime::Object&, float value) {
    progressBar->SetProgress(static_cast<double>(value));
    if (static_cast<double>(value) == double{1.0F}) {
        const OutcomeFactory outcome = OutcomeFor(NextRunNumber());
        Kit::INavigation& navigation = Navigation();
        std::shared_ptr<Kit::Page> page = outcome();
        // Not awaited and not observed: nothing follows the push.
        static_cast<void>(navigation.PushModalAsync(std::move(page)));
    }
}

std::int32_t TimedProgressPage::NextRunNumber() {
    Runtime::Debug::WriteLine(Runtime::Object(SessionState::ProgressRunCounter).GetType().Name());
    // 32-bit arithmetic that wraps, as the counter's own type does.
    std::int32_t next = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(SessionState::ProgressRunCounter) + 1u);
    if (next == 3) {
        next = 1;
    }
    SessionState::ProgressRunCounter = next;
    return next;
}

void TimedProgressPage::NoOpStatic() {}

void TimedProgressPage::NoOpInstance() {}

void TimedProgressPage::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    progressBar = Kit::FindByName<Kit::ProgressBar>(*this, "progressBar");
}

}  // namespace Tallowbrook
