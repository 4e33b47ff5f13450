#pragma once
// The timed step: a bar that fills in ten one-second steps; when it is full the page advances the
// session's run counter and opens the outcome page for that run.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/kit/ContentPage.h"
#include "platform/kit/Label.h"
#include "platform/kit/ProgressBar.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/SpinLock.h"
#include "platform/runtime/Task.h"

namespace Tallowbrook {

class TimedProgressPage : public Kit::ContentPage {
    TB_OBJECT(TimedProgressPage, Kit::ContentPage, "Tallowbrook.TimedProgressPage")

public:
    // Loads the layout, empties the bar and starts the timed routine on the thread pool without
    // waiting for it, over the reporter the page holds when the pool gets to it (none if the page
    // is gone by then); throws what the load or a lookup throws.
    TimedProgressPage();
    ~TimedProgressPage() override;
    TimedProgressPage(const TimedProgressPage&) = delete;
    TimedProgressPage& operator=(const TimedProgressPage&) = delete;

    // Reports 0.0, 0.1, ... 0.9 with a one-second delay after each, then 1.0. The task completes
    // after the last report; a null reporter faults it with NullReferenceException.
    static Runtime::Task RunProgressAsync(std::shared_ptr<Runtime::Progress<float>> reporter);
    // The started task's body: the routine over the reporter the page holds when it runs.
    Runtime::Task ProgressTaskBody();
    // Main thread: moves the bar; at exactly 1.0 advances the run counter and pushes the outcome
    // page for the new run number, without waiting for the push.
    void OnProgressChanged(const Runtime::Object& sender, float value);
    // Writes the counter's run-time type (never its number) to the diagnostic output, then
    // advances the counter: 1, 2, 1, 2, ... Returns the new run number.
    std::int32_t NextRunNumber();

    // Empty, and called by nothing.
    static void NoOpStatic();
    void NoOpInstance();

    // Holds the started task for the page's life; nothing reads it.
    std::vector<Runtime::Task> runningTasks;
    std::shared_ptr<Runtime::Progress<float>> progressReporter;
    // The named elements, in lookup order; set once by InitializeComponent.
    std::shared_ptr<Kit::Label> CommonHeader;
    std::shared_ptr<Kit::ProgressBar> progressBar;

private:
    // What the started body reaches the page through. Pages live on the modal stack for the
    // whole process; a page dropped before the pool ran its body must not be touched by it. The
    // body holds the lock only until the routine's first wait, so a page dropped meanwhile waits
    // awake rather than going to sleep and costing the body a wake-up call.
    struct Lifetime {
        explicit Lifetime(TimedProgressPage* page) : Page(page) {}
        Runtime::SpinLock Lock;
        TimedProgressPage* Page;
    };

    void InitializeComponent();

    std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace Tallowbrook
