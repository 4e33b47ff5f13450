/*
 * Carries out the commands that act on a control of a page. Act resolves the target with
 * FindTarget, rejects a disabled control, and dispatches on the command kind. Each helper checks
 * the control's kind and the argument before changing anything, so a CommandError leaves the page
 * as it was. Target bundles the page, the command line and the found view so that every failure
 * names the same three things.
 */
#include "frontend/Actions.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "frontend/ControlText.h"
#include "frontend/PageTree.h"
#include "frontend/Utf8.h"
#include "platform/kit/Button.h"
#include "platform/kit/DatePicker.h"
#include "platform/kit/Entry.h"
#include "platform/kit/Picker.h"
#include "platform/kit/Switch.h"
#include "platform/kit/TapGestureRecognizer.h"

namespace Frontend {
namespace {

// Only uppercase vowels count, which suits class names: "Entry" gives "an Entry" and "Button"
// gives "a Button". An empty noun gives "a ".
std::string WithArticle(const std::string& noun) {
    const bool vowel =
        !noun.empty() && std::string_view("AEIOU").find(noun.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + noun;
}

struct Target {
    const Kit::Element& Page;
    const Command& Line;
    std::shared_ptr<Kit::View> View;

    // Builds messages such as "'Save' on SettingsPage is disabled", with the target as typed and
    // the page's short class name.
    [[noreturn]] void Fail(std::string_view what) const {
        throw CommandError(fmt::format("'{}' on {} {}", Line.Target, ClassNameOf(Page), what));
    }

    template <class T>
    T& As(std::string_view commandName) const {
        // A failed cast ends in Fail, giving for example "is a Label; type needs an Entry".
        auto* typed = dynamic_cast<T*>(View.get());
        if (typed == nullptr) {
            Fail(fmt::format("is {}; {} needs {}", WithArticle(ClassNameOf(*View)), commandName,
                             WithArticle(ClassNameOf(T::ClassType()))));
        }
        return *typed;
    }
};

// The text cut into characters, one per UTF-8 code point.
std::vector<std::string_view> Characters(const Command& command, std::string_view commandName) {
    // An empty optional means the text is not valid UTF-8, and that becomes a CommandError before
    // any character is typed.
    auto characters = Utf8::SplitCodePoints(command.Text);
    if (!characters) {
        throw CommandError(fmt::format("{}: the text is not valid UTF-8", commandName));
    }
    return *characters;
}

void Tap(const Target& target) {
    Kit::View& view = *target.View;
    // A button or switch is handled directly and its gesture recognizers are not fired. A switch
    // tap flips its state.
    if (auto* button = dynamic_cast<Kit::Button*>(&view)) {
        button->SendClicked();
        return;
    }
    if (auto* toggle = dynamic_cast<Kit::Switch*>(&view)) {
        toggle->SetIsToggled(!toggle->IsToggled());
        return;
    }
    // A copy: a handler may change the view's recognizers while the tap is delivered.
    std::vector<std::shared_ptr<Kit::TapGestureRecognizer>> recognizers;
    for (const auto& recognizer : view.GestureRecognizers()) {
        auto tap = std::dynamic_pointer_cast<Kit::TapGestureRecognizer>(recognizer);
        // Recognizers that need two or more taps are skipped, since one tap must not look like a
        // double tap.
        if (tap && tap->NumberOfTapsRequired() <= 1) {
            recognizers.push_back(std::move(tap));
        }
    }
    // The check runs before any recognizer fires, so a view that cannot take a tap is left
    // untouched.
    if (recognizers.empty()) {
        target.Fail(
            fmt::format("is {} that does not react to a tap", WithArticle(ClassNameOf(view))));
    }
    // Every single-tap recognizer gets the tap, in the order the view listed them.
    for (const auto& recognizer : recognizers) {
        recognizer->SendTapped(view);
    }
}

void Type(const Target& target) {
    // The kind check and the UTF-8 check both run before the first SetText. Each character is then
    // its own text change, so handlers see every step.
    auto& entry = target.As<Kit::Entry>("type");
    for (const std::string_view character : Characters(target.Line, "type")) {
        // Read back each time: a behaviour may have cut or changed the text.
        entry.SetText(entry.Text().value_or("") + std::string(character));
    }
}

void Pick(const Target& target) {
    auto& picker = target.As<Kit::Picker>("pick");
    const int index = target.Line.Index;
    // The valid range is -1 to Count-1, where -1 clears the choice. With no items only -1 passes,
    // and the message then reads "items 0 to -1".
    if (index < -1 || index >= picker.Items().Count()) {
        target.Fail(fmt::format("has no item {} (items 0 to {}, or -1 for none)", index,
                                picker.Items().Count() - 1));
    }
    picker.SetSelectedIndex(index);
}

void PickDate(const Target& target) {
    auto& picker = target.As<Kit::DatePicker>("date");
    const Runtime::DateTime date = target.Line.Date;
    // Both bounds are inclusive and compared by their date part only, so a date equal to
    // MaximumDate's day is accepted.
    if (date < picker.MinimumDate().Date() || date > picker.MaximumDate().Date()) {
        target.Fail(fmt::format("takes dates from {} to {}", DateText(picker.MinimumDate()),
                                DateText(picker.MaximumDate())));
    }
    picker.SetDate(date);
}

}  // namespace

void Act(const Kit::Element& page, const Command& command) {
    const Target target{page, command, FindTarget(page, command.Target)};
    // This applies to every kind, so no command reaches a disabled control.
    if (!target.View->IsEnabled()) {
        target.Fail("is disabled");
    }
    switch (command.Kind) {
        case CommandKind::Tap:
            Tap(target);
            break;
        case CommandKind::Type:
            Type(target);
            break;
        case CommandKind::Set: {
            // The result of Characters is discarded and the call serves only as a UTF-8 check. It
            // runs before SetText, so invalid text changes nothing. Empty text is allowed and
            // clears the entry in one change.
            auto& entry = target.As<Kit::Entry>("set");
            Characters(command, "set");
            entry.SetText(command.Text);
            break;
        }
        case CommandKind::Pick:
            Pick(target);
            break;
        case CommandKind::Date:
            PickDate(target);
            break;
        default:
            // The show, stack, controls, wait, waitfor and quit commands do not act on a control
            // and land here.
            throw CommandError("not a command that acts on a control");
    }
}

}  // namespace Frontend
