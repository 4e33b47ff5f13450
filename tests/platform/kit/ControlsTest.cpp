/*
 * Exercises the change rules of several controls. Entry raises TextChanged only when its text
 * really changes, and DatePicker stores only the day and holds it between its limits. Picker keeps
 * SelectedIndex and SelectedItem in step and holds the index within its items, and ProgressBar
 * holds progress between 0 and 1. Each test subscribes a small recorder through Delegate::Bind,
 * which takes the member function as a template argument and the recorder by pointer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/kit/DatePicker.h"
#include "platform/kit/Entry.h"
#include "platform/kit/Picker.h"
#include "platform/kit/ProgressBar.h"

namespace {

using Kit::Entry;
using Kit::TextChangedEventArgs;
using Runtime::DateTime;
using Runtime::Object;
using Text = std::optional<std::string>;

// One recorded TextChanged event. StoredWhenRaised is what the entry's Text() returned inside the
// handler, which shows whether the new text was already stored when the event fired.
struct TextChange {
    const Runtime::ObjectBase* Sender;
    Text Old;
    Text New;
    Text StoredWhenRaised;
    friend bool operator==(const TextChange&, const TextChange&) = default;
};

// Subscribes to an entry's TextChanged on construction and logs each event. When CutTo is set, it
// writes a shortened text back from inside the handler, which raises a nested event.
class EntryWatcher {
public:
    explicit EntryWatcher(Entry& entry) : entry_(entry) {
        entry.TextChanged.Add(Runtime::Delegate<const Object&, const TextChangedEventArgs&>::Bind<
                              &EntryWatcher::OnTextChanged>(this));
    }
    void OnTextChanged(const Object& sender, const TextChangedEventArgs& e) {
        Changes.push_back({sender.Reference(), e.OldTextValue, e.NewTextValue, entry_.Text()});
        // A text cut to CutTo characters no longer passes the size test, so the nested event does
        // not cut again and the nesting stops after one level.
        if (CutTo && e.NewTextValue && e.NewTextValue->size() > *CutTo) {
            entry_.SetText(e.NewTextValue->substr(0, *CutTo));
        }
    }
    std::vector<TextChange> Changes;
    std::optional<std::size_t> CutTo;

private:
    Entry& entry_;
};

TEST(EntryTest, TextChangedFollowsOnlyRealChanges) {
    auto entry = std::make_shared<Entry>();
    EntryWatcher watcher(*entry);
    struct Write {
        Text Value;
        bool Raises;
    };
    // Trace: nothing is raised for the first null because the entry already holds null, and "a"
    // then "a" raises once. Empty text counts as different from null, so "" then null then "" each
    // raise, and only the repeated "" is silent.
    const Write writes[] = {
        {std::nullopt, false}, {"a", true}, {"a", false}, {"ab", true}, {"", true},
        {std::nullopt, true},  {"", true},  {"", false},
    };
    Text current;
    std::vector<TextChange> expected;
    for (const auto& write : writes) {
        entry->SetText(write.Value);
        if (write.Raises) {
            // Old comes from the previous write, while New and StoredWhenRaised both come from
            // this write, so the entry must hold the new text before it raises.
            expected.push_back({entry.get(), current, write.Value, write.Value});
        }
        current = write.Value;
    }
    EXPECT_EQ(watcher.Changes, expected);
}

TEST(EntryTest, HandlerThatRewritesTheTextGetsItsOwnEvent) {
    auto entry = std::make_shared<Entry>();
    EntryWatcher watcher(*entry);
    watcher.CutTo = 2;
    entry->SetText("abcd");
    EXPECT_EQ(entry->Text(), "ab");
    // Two events are logged. The outer "abcd" comes first, then the handler's SetText("ab") raises
    // the second with "abcd" as its old text.
    ASSERT_EQ(watcher.Changes.size(), 2u);
    EXPECT_EQ(watcher.Changes[1].Old, "abcd");
    EXPECT_EQ(watcher.Changes[1].New, "ab");
}

TEST(DatePickerTest, DateIsStoredAsADayWithinTheLimitsAndRaisesDateSelected) {
    auto picker = std::make_shared<Kit::DatePicker>();
    picker->SetMinimumDate(DateTime(2020, 1, 1));
    picker->SetMaximumDate(DateTime(2030, 12, 31));
    std::vector<std::pair<DateTime, DateTime>> selected;
    struct Recorder {
        std::vector<std::pair<DateTime, DateTime>>* Out;
        void On(const Object&, const Kit::DateChangedEventArgs& e) {
            Out->emplace_back(e.OldDate, e.NewDate);
        }
    } recorder{&selected};
    picker->DateSelected.Add(
        Runtime::Delegate<const Object&, const Kit::DateChangedEventArgs&>::Bind<&Recorder::On>(
            &recorder));

    // The 13:30 time is dropped, so the stored date is 2024-05-06 at midnight. The 8:00 write that
    // follows gives the same day and raises nothing, which is why only three of the four writes
    // are recorded.
    picker->SetDate(DateTime(2024, 5, 6, 13, 30, 0));
    EXPECT_EQ(picker->Date(), DateTime(2024, 5, 6));
    picker->SetDate(DateTime(2024, 5, 6, 8, 0, 0));
    // 2040-01-01 is above the maximum and is stored as 2030-12-31; 1999-01-01 is below the minimum
    // and becomes 2020-01-01.
    picker->SetDate(DateTime(2040, 1, 1));
    EXPECT_EQ(picker->Date(), DateTime(2030, 12, 31));
    picker->SetDate(DateTime(1999, 1, 1));
    EXPECT_EQ(picker->Date(), DateTime(2020, 1, 1));
    ASSERT_EQ(selected.size(), 3u);
    // selected[1] pairs the day held before the write with the clamped day, not with the written
    // 2040 date.
    EXPECT_EQ(selected[1], std::make_pair(DateTime(2024, 5, 6), DateTime(2030, 12, 31)));
}

TEST(PickerTest, SelectedIndexAndItemFollowEachOther) {
    auto picker = std::make_shared<Kit::Picker>();
    for (const char* item : {"one", "two", "three"}) {
        picker->Items().Add(item);
    }
    int changes = 0;
    struct Counter {
        int* Count;
        void On(const Object&, const Kit::EventArgs&) { ++*Count; }
    } counter{&changes};
    picker->SelectedIndexChanged.Add(
        Runtime::Delegate<const Object&, const Kit::EventArgs&>::Bind<&Counter::On>(&counter));

    // With no selection the index is -1 and the item is null.
    EXPECT_EQ(picker->SelectedIndex(), -1);
    EXPECT_TRUE(picker->SelectedItem().IsNull());
    picker->SetSelectedIndex(1);
    EXPECT_EQ(picker->SelectedItem().AsText(), "two");
    picker->SetSelectedItem("three");
    EXPECT_EQ(picker->SelectedIndex(), 2);
    // Index 2 is already selected after SetSelectedItem("three"), so this write raises nothing and
    // the count stays at the two real changes.
    picker->SetSelectedIndex(2);
    EXPECT_EQ(changes, 2);
}

TEST(PickerTest, IndexIsHeldWithinTheItems) {
    auto picker = std::make_shared<Kit::Picker>();
    picker->Items().Add("only");
    // With one item the allowed indexes are -1 and 0. A write of 5 is lowered to 0, and -7 is
    // raised to -1, meaning no selection.
    const std::pair<int, int> cases[] = {{5, 0}, {-7, -1}, {0, 0}, {-1, -1}};
    for (auto [written, stored] : cases) {
        picker->SetSelectedIndex(written);
        EXPECT_EQ(picker->SelectedIndex(), stored) << written;
    }
}

TEST(ProgressBarTest, ProgressIsHeldBetweenZeroAndOne) {
    Kit::ProgressBar bar;
    // 1.5 is stored as 1.0 and -0.1 as 0.0, while in-range values and the bounds themselves are
    // kept exactly.
    const std::pair<double, double> cases[] = {{0.5, 0.5}, {1.5, 1.0}, {-0.1, 0.0}, {1.0, 1.0}};
    for (auto [written, stored] : cases) {
        bar.SetProgress(written);
        EXPECT_EQ(bar.Progress(), stored) << written;
    }
}

}  // namespace
