/*
 * Builds the hand-made form page that the front-end tests render and drive, and the handlers its
 * controls call. The constructor installs a virtual clock before building, so anything read from
 * the clock during construction is fixed, and then makes the form the application's main page. The
 * destructor drains the main run loop before removing the clock, so queued work runs while the
 * screen and its App still exist. Handlers reach the screen through the bound this pointer and
 * move the Clicks and Taps counters.
 */
#include "TestScreen.h"

#include "platform/kit/Button.h"
#include "platform/kit/DatePicker.h"
#include "platform/kit/EmbeddedResourceImageSource.h"
#include "platform/kit/Entry.h"
#include "platform/kit/Image.h"
#include "platform/kit/Label.h"
#include "platform/kit/ListView.h"
#include "platform/kit/NameScope.h"
#include "platform/kit/Picker.h"
#include "platform/kit/ProgressBar.h"
#include "platform/kit/StackLayout.h"
#include "platform/kit/Switch.h"
#include "platform/kit/TapGestureRecognizer.h"
#include "platform/runtime/RunLoop.h"

namespace FrontendTests {
namespace {

using ClickHandler = Runtime::Delegate<const Runtime::Object&, const Kit::EventArgs&>;
using TextHandler = Runtime::Delegate<const Runtime::Object&, const Kit::TextChangedEventArgs&>;

// Appends a default-constructed control to the layout, so controls appear in the order of the
// calls in Build. A null automationId leaves the control without one. The shared pointer is
// returned so the caller can configure the control after it is in the tree.
template <class T>
std::shared_ptr<T> Add(Kit::StackLayout& layout, const char* automationId = nullptr) {
    auto view = std::make_shared<T>();
    if (automationId != nullptr) {
        view->SetAutomationId(automationId);
    }
    layout.Children().Add(view);
    return view;
}

std::shared_ptr<Kit::Button> AddButton(Kit::StackLayout& layout, const char* text,
                                       const char* automationId = nullptr) {
    auto button = Add<Kit::Button>(layout, automationId);
    button->SetText(std::string(text));
    return button;
}

}  // namespace

TestScreen::TestScreen() {
    // A fixed virtual start time keeps any time-dependent text in the snapshots identical from run
    // to run.
    Runtime::Clock::SetCurrent(std::make_shared<Runtime::VirtualClock>(
        Runtime::Clock::WallTime(std::chrono::hours(24 * 19000))));
    Build();
    App->SetMainPage(Form);
}

TestScreen::~TestScreen() {
    Runtime::RunLoop::Main().RunUntilIdle();
    Runtime::Clock::SetCurrent(nullptr);
}

void TestScreen::Build() {
    auto layout = std::make_shared<Kit::StackLayout>();
    Form->SetContent(layout);
    // Tests find nameEntry, progressBar, textList and MainControl through this scope, since those
    // four are given no automation id.
    Kit::NameScope& names = Kit::NameScope::Of(*Form);

    Add<Kit::Label>(*layout)->SetText(std::string("Form"));
    Add<Kit::Label>(*layout, "status")->SetText(std::string("Ready"));
    auto nameEntry = Add<Kit::Entry>(*layout);
    nameEntry->SetText(std::string("Not recorded yet"));
    names.RegisterName("nameEntry", nameEntry);
    auto codeEntry = Add<Kit::Entry>(*layout, "codeEntry");
    // The crimson text colour gives the renderer a palette-named colour to print.
    codeEntry->SetTextColor(Runtime::Color::FromRgb(0xDC, 0x14, 0x3C));
    codeEntry->TextChanged.Add(TextHandler::Bind<&TestScreen::OnCodeChanged>(this));
    auto visit = Add<Kit::DatePicker>(*layout, "visitDate");
    visit->SetMinimumDate(Runtime::DateTime(2024, 1, 1));
    visit->SetMaximumDate(Runtime::DateTime(2024, 12, 31));
    // The bounds are set first, so the date is applied against the final range; 1 May 2024 lies
    // inside it.
    visit->SetDate(Runtime::DateTime(2024, 5, 1));
    auto mood = Add<Kit::Picker>(*layout, "mood");
    for (const char* item : {"Choose one", "Calm", "Busy", "Tired"}) {
        mood->Items().Add(item);
    }
    // Indexes count from zero, so 2 selects "Busy".
    mood->SetSelectedIndex(2);
    Add<Kit::Switch>(*layout, "reminder");
    auto bar = Add<Kit::ProgressBar>(*layout);
    bar->SetProgress(0.5);
    names.RegisterName("progressBar", bar);

    // A horizontal row nested in the vertical layout puts the two images side by side, each with
    // its own embedded-resource source.
    auto stars = Add<Kit::StackLayout>(*layout);
    stars->SetOrientation(Kit::StackOrientation::Horizontal);
    Add<Kit::Image>(*stars, "star1")
        ->SetSource(Kit::ImageSource::FromResource("Tallowbrook.iOS.images.star_on.png"));
    Add<Kit::Image>(*stars, "star2")
        ->SetSource(Kit::ImageSource::FromResource("Tallowbrook.iOS.images.no_such.png"));

    // One row is a string with an embedded newline and the other an int, so the list has to show a
    // two-line item and a non-string item.
    auto rows = std::make_shared<Kit::ObservableCollection>();
    rows->Add(std::string("First line\nSecond line"));
    rows->Add(std::int32_t{8});
    auto list = Add<Kit::ListView>(*layout);
    list->SetItemsSource(rows);
    names.RegisterName("textList", list);

    // A hidden parent holding a child with an automation id shows whether invisibility carries
    // down to what is drawn and listed.
    auto hidden = Add<Kit::StackLayout>(*layout);
    hidden->SetIsVisible(false);
    Add<Kit::Label>(*hidden, "hiddenLabel")->SetText(std::string("never shown"));
    // This label holds a bell and an escape sequence. The control-character test in RendererTest
    // fails if either reaches the rendered lines raw.
    Add<Kit::Label>(*layout, "escape")->SetText(std::string("bell\a and \x1B[31mred"));

    auto next = AddButton(*layout, "Continue");
    names.RegisterName("MainControl", next);
    next->Clicked.Add(ClickHandler::Bind<&TestScreen::OnContinue>(this));
    // "Continue" is a prefix of "Continue later", so a text lookup that matched prefixes would
    // pick the wrong button.
    AddButton(*layout, "Continue later")
        ->Clicked.Add(ClickHandler::Bind<&TestScreen::OnLater>(this));
    AddButton(*layout, "Count", "countButton")
        ->Clicked.Add(ClickHandler::Bind<&TestScreen::OnCount>(this));
    // This handler throws, giving tests an exception raised from inside a click.
    AddButton(*layout, "Explode")->Clicked.Add(ClickHandler::Bind<&TestScreen::OnExplode>(this));
    auto locked = AddButton(*layout, "Locked", "lockedButton");
    // Disabled but still given an automation id, so it stays addressable while not enabled.
    locked->SetIsEnabled(false);

    auto tappable = Add<Kit::Label>(*layout, "tappable");
    tappable->SetText(std::string("Tap me"));
    auto recognizer = std::make_shared<Kit::TapGestureRecognizer>();
    recognizer->Tapped.Add(ClickHandler::Bind<&TestScreen::OnTapped>(this));
    tappable->GestureRecognizers().Add(recognizer);
}

void TestScreen::OnContinue(const Runtime::Object&, const Kit::EventArgs&) {
    App->Navigation().PushModalAsync(std::make_shared<NextPage>());
}

void TestScreen::OnLater(const Runtime::Object&, const Kit::EventArgs&) {
    // The push is posted to the main run loop two seconds ahead instead of being made at once, so
    // it happens only when the loop runs with that time reached. The lambda captures this, so it
    // must run before the screen is destroyed.
    Runtime::RunLoop::Main().PostDelayed(
        [this] { App->Navigation().PushModalAsync(std::make_shared<NextPage>()); },
        std::chrono::seconds(2));
}

void TestScreen::OnCount(const Runtime::Object&, const Kit::EventArgs&) {
    ++Clicks;
}

void TestScreen::OnExplode(const Runtime::Object&, const Kit::EventArgs&) {
    throw Runtime::InvalidOperationException("boom");
}

void TestScreen::OnTapped(const Runtime::Object&, const Kit::EventArgs&) {
    ++Taps;
}

void TestScreen::OnCodeChanged(const Runtime::Object& sender,
                               const Kit::TextChangedEventArgs& args) {
    // A missing new value counts as empty text. Text over four characters is cut back to its first
    // four, so "ABCDE" becomes "ABCD". If that SetText raises TextChanged again, the
    // four-character text is left alone, so the handler goes no deeper.
    const std::string text = args.NewTextValue.value_or("");
    if (text.size() > 4) {
        sender.As<Kit::Entry>()->SetText(text.substr(0, 4));
    }
}

}  // namespace FrontendTests
