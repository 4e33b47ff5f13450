#pragma once
// A view for choosing one text of a list. SelectedIndex and SelectedItem follow each other;
// SelectedIndexChanged follows every real change of SelectedIndex.

#include "platform/kit/EventArgs.h"
#include "platform/kit/TextList.h"
#include "platform/kit/View.h"

namespace Kit {

class Picker : public View {
    TB_OBJECT(Picker, View, "Picker")

public:
    static const BindableProperty& TitleProperty;
    static const BindableProperty& SelectedIndexProperty;
    static const BindableProperty& SelectedItemProperty;
    static const BindableProperty& TextColorProperty;

    Picker() = default;

    std::optional<std::string> Title() const;
    void SetTitle(std::optional<std::string> value);
    // The items; changing them leaves SelectedIndex as it is.
    TextList& Items() { return items_; }
    const TextList& Items() const { return items_; }
    // -1 when nothing is chosen. A write is held between -1 and the last item's index.
    int SelectedIndex() const;
    void SetSelectedIndex(int value);
    // The chosen item's text, or null; writing a text that is not an item chooses nothing.
    Runtime::Object SelectedItem() const;
    void SetSelectedItem(Runtime::Object value);
    Runtime::Color TextColor() const;
    void SetTextColor(Runtime::Color value);

    Runtime::Event<const Runtime::Object&, const EventArgs&> SelectedIndexChanged;

private:
    static Runtime::Object CoerceSelectedIndex(BindableObject& bindable,
                                               const Runtime::Object& value);
    static void OnSelectedIndexChanged(BindableObject& bindable, const Runtime::Object& oldValue,
                                       const Runtime::Object& newValue);
    static void OnSelectedItemChanged(BindableObject& bindable, const Runtime::Object& oldValue,
                                      const Runtime::Object& newValue);

    TextList items_;
};

}  // namespace Kit
