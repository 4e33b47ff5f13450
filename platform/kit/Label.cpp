/*
 * Defines Label's four bindable properties and the typed accessors over them. Each getter reads
 * the stored value with GetValue and converts it back, and each setter stores through SetValue.
 * The defaults are nullptr for Text, Color::Default() for TextColor, -1.0 for FontSize and None
 * for FontAttributes. Because the property is created with the boxed default, the enum property is
 * stored in boxed form.
 */
#include "platform/kit/Label.h"

#include "platform/kit/EnumBox.h"

namespace Kit {

const BindableProperty& Label::TextProperty =
    BindableProperty::Create("Text", Runtime::TypeOf<std::string>(), Label::ClassType(), nullptr);
const BindableProperty& Label::TextColorProperty = BindableProperty::Create(
    "TextColor", Runtime::TypeOf<Runtime::Color>(), Label::ClassType(), Runtime::Color::Default());
const BindableProperty& Label::FontSizeProperty =
    BindableProperty::Create("FontSize", Runtime::TypeOf<double>(), Label::ClassType(), -1.0);
// The property's type comes from EnumTypeOf and its default is boxed, so SetFontAttributes boxes
// with BoxEnum and FontAttributes() unboxes with UnboxEnum. That keeps the stored value in the
// form the property was created with.
const BindableProperty& Label::FontAttributesProperty =
    BindableProperty::Create("FontAttributes", EnumTypeOf(Kit::FontAttributes{}),
                             Label::ClassType(), BoxEnum(Kit::FontAttributes::None));

std::optional<std::string> Label::Text() const {
    return GetValue(TextProperty).AsText();
}
void Label::SetText(std::optional<std::string> value) {
    SetValue(TextProperty, std::move(value));
}
Runtime::Color Label::TextColor() const {
    return GetValue(TextColorProperty).Unbox<Runtime::Color>();
}
void Label::SetTextColor(Runtime::Color value) {
    SetValue(TextColorProperty, value);
}
double Label::FontSize() const {
    return GetValue(FontSizeProperty).Unbox<double>();
}
void Label::SetFontSize(double value) {
    SetValue(FontSizeProperty, value);
}
Kit::FontAttributes Label::FontAttributes() const {
    return UnboxEnum<Kit::FontAttributes>(GetValue(FontAttributesProperty));
}
void Label::SetFontAttributes(Kit::FontAttributes value) {
    SetValue(FontAttributesProperty, BoxEnum(value));
}

}  // namespace Kit
