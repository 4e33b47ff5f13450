/*
 * Exercises modal navigation through an Application: pushing pages onto the shared modal stack,
 * the ModalStackChanged and PageDisappearing events, and when the returned Runtime::Task finishes.
 * The fixture builds an application with a main page and subscribes a StackWatcher, which records
 * the stack size on each change. Its destructor drains the main run loop so pending completions
 * don't spill into the next test. The tests show that the stack grows synchronously inside
 * PushModalAsync, while the task completes only after a run-loop turn. Every page attached to the
 * application reaches the same INavigation.
 */
#include <gtest/gtest.h>

#include "platform/kit/Application.h"
#include "platform/kit/ContentPage.h"
#include "platform/runtime/RunLoop.h"

namespace {

using Kit::ContentPage;

class StackWatcher {
public:
    void OnChanged(Kit::INavigation& navigation) {
        // Recording the size at each change shows both how many change events fired and the stack
        // depth after each one.
        Sizes.push_back(navigation.ModalStack().size());
    }
    std::vector<std::size_t> Sizes;
};

class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() {
        // The main page is set first, so main has the application as its parent before any test
        // asks main for its navigation.
        app->SetMainPage(main);
        app->Navigation().ModalStackChanged.Add(
            Runtime::Delegate<Kit::INavigation&>::Bind<&StackWatcher::OnChanged>(&watcher));
    }
    // Pushes leave completions queued on the main run loop; draining them here keeps them from
    // running during a later test.
    ~NavigationTest() override { Runtime::RunLoop::Main().RunUntilIdle(); }

    std::shared_ptr<Kit::Application> app = std::make_shared<Kit::Application>();
    std::shared_ptr<ContentPage> main = std::make_shared<ContentPage>();
    StackWatcher watcher;
};

TEST_F(NavigationTest, PushGrowsTheStackAtOnceAndCompletesAfterALoopTurn) {
    auto next = std::make_shared<ContentPage>();
    Runtime::Task push = main->Navigation().PushModalAsync(next);
    ASSERT_EQ(app->Navigation().ModalStack().size(), 1u);
    EXPECT_EQ(app->Navigation().ModalStack().back(), next);
    EXPECT_EQ(watcher.Sizes, std::vector<std::size_t>{1});
    // The stack has already changed, but the task's completion waits for the run loop; the
    // RunUntilIdle call below is what finishes it.
    EXPECT_FALSE(push.IsCompleted());
    Runtime::RunLoop::Main().RunUntilIdle();
    EXPECT_TRUE(push.IsCompletedSuccessfully());
}

// done is set only after the awaited push completes, so it shows when the coroutine resumes rather
// than when the push starts.
Runtime::Task PushThenMark(Kit::Page& from, std::shared_ptr<Kit::Page> to, bool& done) {
    co_await from.Navigation().PushModalAsync(std::move(to));
    done = true;
}

TEST_F(NavigationTest, AnAwaitingHandlerGoesOnAfterThePush) {
    bool done = false;
    Runtime::Task run = PushThenMark(*main, std::make_shared<ContentPage>(), done);
    EXPECT_FALSE(done);
    Runtime::RunLoop::Main().RunUntilIdle();
    EXPECT_TRUE(done);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(NavigationTest, EveryPageSharesTheApplicationsNavigation) {
    auto pushed = std::make_shared<ContentPage>();
    // The push attaches pushed to the application, which is why pushed can call Navigation() on
    // the next line. The returned tasks are dropped here and finished by the fixture's destructor.
    main->Navigation().PushModalAsync(pushed);
    pushed->Navigation().PushModalAsync(std::make_shared<ContentPage>());
    EXPECT_EQ(&pushed->Navigation(), &app->Navigation());
    EXPECT_EQ(app->Navigation().ModalStack().size(), 2u);
    EXPECT_EQ(pushed->Parent(), app.get());
    EXPECT_EQ(watcher.Sizes, (std::vector<std::size_t>{1, 2}));
}

TEST_F(NavigationTest, PushingNothingIsRefused) {
    // The refused push leaves the stack untouched and raises no change event.
    EXPECT_THROW(main->Navigation().PushModalAsync(nullptr), Runtime::ArgumentNullException);
    EXPECT_TRUE(app->Navigation().ModalStack().empty());
}

TEST_F(NavigationTest, MainPageBelongsToTheCurrentApplication) {
    EXPECT_EQ(Kit::Application::Current(), app.get());
    EXPECT_EQ(main->Parent(), app.get());
    EXPECT_EQ(app->LogicalChildren(), std::vector<std::shared_ptr<Kit::Element>>{main});
}

TEST(NavigationWithoutApplication, IsRefused) {
    ContentPage page;
    // A page with no application as parent has no navigation to return, so the call throws.
    EXPECT_THROW(page.Navigation(), Runtime::InvalidOperationException);
}

class CoverWatcher {
public:
    void OnPageDisappearing(Kit::Page& page) { Covered.push_back(&page); }
    std::vector<Kit::Page*> Covered;
};

TEST_F(NavigationTest, EachPushAnnouncesThePageItCovers) {
    CoverWatcher covers;
    app->PageDisappearing.Add(
        Runtime::Delegate<Kit::Page&>::Bind<&CoverWatcher::OnPageDisappearing>(&covers));
    auto first = std::make_shared<ContentPage>();
    auto second = std::make_shared<ContentPage>();
    main->Navigation().PushModalAsync(first);
    // The event carries the page that was on top before the push: main for the first push, then
    // first for the second.
    EXPECT_EQ(covers.Covered, std::vector<Kit::Page*>{main.get()});
    first->Navigation().PushModalAsync(second);
    EXPECT_EQ(covers.Covered, (std::vector<Kit::Page*>{main.get(), first.get()}));
}

// With no main page the stack starts empty, so the first push has no page to cover and the handler
// is never called.
TEST(NavigationWithoutMainPageTest, TheFirstPushCoversNothing) {
    Kit::Application app;
    CoverWatcher covers;
    app.PageDisappearing.Add(
        Runtime::Delegate<Kit::Page&>::Bind<&CoverWatcher::OnPageDisappearing>(&covers));
    app.Navigation().PushModalAsync(std::make_shared<ContentPage>());
    EXPECT_TRUE(covers.Covered.empty());
    // This test has no fixture destructor, so it drains the run loop itself.
    Runtime::RunLoop::Main().RunUntilIdle();
}

}  // namespace
