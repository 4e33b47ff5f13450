/*
 * Declares Label as a View whose four properties are static descriptors shared by every instance.
 * Each get/set pair reads and writes its descriptor through the view's property store.
 */
#pragma once
// A view that shows a text.

#include "platform/kit/FontAttributes.h"
#include "platform/kit/View.h"

namespace Kit {

class Label : public View {
    TB_OBJECT(Label, View, "Label")

public:
    // Defined in Label.cpp. Code outside Label names these descriptors when it sets or reads a
    // property generically.
    static const BindableProperty& TextProperty;
    static const BindableProperty& TextColorProperty;
    static const BindableProperty& FontSizeProperty;
    static const BindableProperty& FontAttributesProperty;

    Label() = default;

    std::optional<std::string> Text() const;
    void SetText(std::optional<std::string> value);
    Runtime::Color TextColor() const;
    void SetTextColor(Runtime::Color value);
    // -1 means the platform's own size.
    double FontSize() const;
    void SetFontSize(double value);
    Kit::FontAttributes FontAttributes() const;
    void SetFontAttributes(Kit::FontAttributes value);
};

}  // namespace Kit
