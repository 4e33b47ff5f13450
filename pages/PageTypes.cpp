/*
 * Registers every page class under its name. Each registration chains the member handlers that the
 * class's layout may name, binding a string to a member. The same name, such as OnNextClicked,
 * recurs across classes, and each Handler call binds it to that class's own member. A class
 * registered with no Handler offers its layout no handler to name.
 */
#include "pages/PageTypes.h"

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

namespace Tallowbrook {

void RegisterPageTypes(Kit::TypeRegistry& registry) {
    registry.Class<StartPage>("StartPage")
        .Handler<&StartPage::OnTextListClicked>("OnTextListClicked")
        .Handler<&StartPage::OnNextClicked>("OnNextClicked");
    // PreSummaryPage's handler pushes SessionSummaryPage.
    registry.Class<PreSummaryPage>("PreSummaryPage")
        .Handler<&PreSummaryPage::OnSummaryClicked>("OnSummaryClicked");
    registry.Class<SessionSummaryPage>("SessionSummaryPage")
        .Handler<&SessionSummaryPage::OnNextClicked>("OnNextClicked")
        .Handler<&SessionSummaryPage::OnStartClicked>("OnStartClicked");
    // PostSummaryPage's handler pushes PreProgressPage, and that page's handler pushes
    // TimedProgressPage.
    registry.Class<PostSummaryPage>("PostSummaryPage")
        .Handler<&PostSummaryPage::OnNextClicked>("OnNextClicked");
    registry.Class<PreProgressPage>("PreProgressPage")
        .Handler<&PreProgressPage::OnProgressClicked>("OnProgressClicked");
    // TimedProgressPage is registered without handlers.
    registry.Class<TimedProgressPage>("TimedProgressPage");
    // These three handlers push, in order, ResourceTextListPage, TimedProgressPage and
    // SessionSummaryPage.
    registry.Class<ProgressOutcomePage0>("ProgressOutcomePage0")
        .Handler<&ProgressOutcomePage0::OnTextListClicked>("OnTextListClicked")
        .Handler<&ProgressOutcomePage0::OnProgressClicked>("OnProgressClicked")
        .Handler<&ProgressOutcomePage0::OnSummaryClicked>("OnSummaryClicked");
    registry.Class<ProgressOutcomePage1>("ProgressOutcomePage1")
        .Handler<&ProgressOutcomePage1::OnProgressClicked>("OnProgressClicked")
        .Handler<&ProgressOutcomePage1::OnFinishClicked>("OnFinishClicked");
    registry.Class<ProgressOutcomePage2>("ProgressOutcomePage2")
        .Handler<&ProgressOutcomePage2::OnProgressClicked>("OnProgressClicked")
        .Handler<&ProgressOutcomePage2::OnFinishClicked>("OnFinishClicked");
    registry.Class<ProgressOutcomePage3>("ProgressOutcomePage3")
        .Handler<&ProgressOutcomePage3::OnNextClicked>("OnNextClicked");
    registry.Class<ProgressOutcomePage4>("ProgressOutcomePage4")
        .Handler<&ProgressOutcomePage4::OnNextClicked>("OnNextClicked");
    registry.Class<ResourceTextListPage>("ResourceTextListPage")
        .Handler<&ResourceTextListPage::OnStartClicked>("OnStartClicked")
        .Handler<&ResourceTextListPage::OnSecondStartClicked>("OnSecondStartClicked");
    // OrphanPage's handler pushes OrphanFollowUpPage, whose handler pushes SessionSummaryPage and
    // so joins the pages registered above.
    registry.Class<OrphanPage>("OrphanPage").Handler<&OrphanPage::OnNextClicked>("OnNextClicked");
    registry.Class<OrphanFollowUpPage>("OrphanFollowUpPage")
        .Handler<&OrphanFollowUpPage::OnSummaryClicked>("OnSummaryClicked");
    // OrphanFormPage declares no handlers, so it is registered with none.
    registry.Class<OrphanFormPage>("OrphanFormPage");
}

}  // namespace Tallowbrook
