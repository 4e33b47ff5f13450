/*
 * Checks how FindTarget, ShownControls and TargetOf resolve a target on one page where "Next" is a
 * button's text, a label's automation id and, once Name() runs, a registered name of a third
 * label. A name wins over an automation id, which wins over button text. A hidden button can't be
 * found by its text.
 */
#include <gtest/gtest.h>

#include "frontend/Command.h"
#include "frontend/PageTree.h"
#include "platform/kit/Button.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/Label.h"
#include "platform/kit/NameScope.h"
#include "platform/kit/StackLayout.h"

namespace {

// A page where one text is a name, an automation id and a button's text at once.
class PageTreeTest : public testing::Test {
protected:
    void SetUp() override {
        auto layout = std::make_shared<Kit::StackLayout>();
        page_->SetContent(layout);
        byText_->SetText(std::string("Next"));
        byId_->SetAutomationId("Next");
        // named_ gets the id "other", so it answers to "Next" only through the name scope.
        named_->SetAutomationId("other");
        hidden_->SetIsVisible(false);
        hidden_->SetText(std::string("Hidden"));
        for (const auto& view :
             std::vector<std::shared_ptr<Kit::View>>{byText_, byId_, named_, hidden_}) {
            layout->Children().Add(view);
        }
    }

    // Registers "Next" for named_ in the page's name scope. Tests call it only when the name
    // should take part.
    void Name() { Kit::NameScope::Of(*page_).RegisterName("Next", named_); }

    std::shared_ptr<Kit::ContentPage> page_ = std::make_shared<Kit::ContentPage>();
    std::shared_ptr<Kit::Button> byText_ = std::make_shared<Kit::Button>();
    std::shared_ptr<Kit::Label> byId_ = std::make_shared<Kit::Label>();
    std::shared_ptr<Kit::Label> named_ = std::make_shared<Kit::Label>();
    std::shared_ptr<Kit::Button> hidden_ = std::make_shared<Kit::Button>();
};

TEST_F(PageTreeTest, ANameComesBeforeAnAutomationIdWhichComesBeforeAButtonText) {
    EXPECT_EQ(Frontend::FindTarget(*page_, "Next"), byId_);
    byId_->SetAutomationId(std::nullopt);
    EXPECT_EQ(Frontend::FindTarget(*page_, "Next"), byText_);
    Name();
    EXPECT_EQ(Frontend::FindTarget(*page_, "Next"), named_);
}

// Looking up a hidden button by its text throws CommandError rather than returning it.
TEST_F(PageTreeTest, AHiddenButtonCannotBeTappedByItsText) {
    EXPECT_THROW(Frontend::FindTarget(*page_, "Hidden"), Frontend::CommandError);
}

// Three targets come back for four children, each "Next", so hidden_ is not among them, and named_
// is listed by its name, not its id "other".
TEST_F(PageTreeTest, ShownControlsCarryTheirTargets) {
    Name();
    std::vector<std::string> targets;
    for (const auto& control : Frontend::ShownControls(*page_)) {
        targets.push_back(control.Target);
    }
    EXPECT_EQ(targets, (std::vector<std::string>{"Next", "Next", "Next"}));
    EXPECT_EQ(Frontend::TargetOf(*page_, *named_), "Next");
    EXPECT_EQ(Frontend::TargetOf(*page_, *byId_), "Next");
}

}  // namespace
