/*
 * Works out what Tab completion offers for the text before the cursor. The first word is completed
 * from CommandNames. After it, only a command that NamesControl accepts gets candidates, which are
 * the targets of the page's shown controls. For tap, the buttons' texts are offered too. Results
 * come sorted and without duplicates, and Start marks where the completed word begins.
 */
#include "frontend/CommandCompletion.h"

#include <algorithm>

#include "frontend/Command.h"
#include "frontend/PageTree.h"
#include "platform/kit/Button.h"

namespace Frontend {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    return at;
}

std::size_t SkipWord(std::string_view text, std::size_t at) {
    while (at < text.size() && !IsBlank(text[at])) {
        ++at;
    }
    return at;
}

}  // namespace

Completion CompleteCommand(std::string_view before, const Kit::Element* page) {
    Completion completion;
    const std::size_t nameStart = SkipBlanks(before, 0);
    const std::size_t nameEnd = SkipWord(before, nameStart);
    // No blank after the first word means the cursor is still in the command name. An empty line
    // offers every name.
    if (nameEnd == before.size()) {
        completion.Start = nameStart;
        const std::string_view typed = before.substr(nameStart);
        for (const std::string_view name : CommandNames()) {
            if (name.starts_with(typed)) {
                completion.Candidates.emplace_back(name);
            }
        }
        std::sort(completion.Candidates.begin(), completion.Candidates.end());
        return completion;
    }
    const std::string_view command = before.substr(nameStart, nameEnd - nameStart);
    const std::size_t targetStart = SkipBlanks(before, nameEnd);
    const std::string_view typed = before.substr(targetStart);
    const bool wholeLine = command == "tap";
    // For a command other than tap, a blank after the target word means that word is finished and
    // nothing more is offered.
    if (page == nullptr || !NamesControl(command) ||
        (!wholeLine && SkipWord(before, targetStart) != before.size())) {
        return completion;
    }
    completion.Start = targetStart;
    std::vector<std::string>& candidates = completion.Candidates;
    const auto offer = [&](const std::string& target) {
        // Outside tap, a target holding a blank would not parse as one word, so it is left out.
        // Empty targets are never offered.
        const bool fits = wholeLine || SkipWord(target, 0) == target.size();
        if (!target.empty() && fits && target.starts_with(typed)) {
            candidates.push_back(target);
        }
    };
    for (const ShownControl& control : ShownControls(*page)) {
        offer(control.Target);
        // A tap also finds a button by its text, which is what a person reads on the screen.
        const auto* button = dynamic_cast<const Kit::Button*>(control.View.get());
        if (wholeLine && button != nullptr) {
            offer(button->Text().value_or(""));
        }
    }
    std::sort(candidates.begin(), candidates.end());
    // Duplicates are removed because a control's target and a button's text can be the same
    // string.
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return completion;
}

}  // namespace Frontend
