#pragma once
// A single-line text input. TextChanged follows every real change of Text, whoever makes it.

#include "platform/kit/TextChangedEventArgs.h"
#include "platform/kit/View.h"

namespace Kit {

class Entry : public View {
    TB_OBJECT(Entry, View, "Entry")

public:
    static const BindableProperty& TextProperty;
    static const BindableProperty& TextColorProperty;
    static const BindableProperty& PlaceholderProperty;
    static const BindableProperty& PlaceholderColorProperty;

    Entry() = default;

    std::optional<std::string> Text() const;
    // Raises TextChanged, with this entry as the sender, when the text differs from the current
    // one; handler exceptions pass through after the text is stored.
    void SetText(std::optional<std::string> value);
    Runtime::Color TextColor() const;
    void SetTextColor(Runtime::Color value);
    std::optional<std::string> Placeholder() const;
    void SetPlaceholder(std::optional<std::string> value);
    Runtime::Color PlaceholderColor() const;
    void SetPlaceholderColor(Runtime::Color value);

    Runtime::Event<const Runtime::Object&, const TextChangedEventArgs&> TextChanged;

private:
    static void OnTextChanged(BindableObject& bindable, const Runtime::Object& oldValue,
                              const Runtime::Object& newValue);
};

}  // namespace Kit
