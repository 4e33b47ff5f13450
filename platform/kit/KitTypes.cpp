/*
 * Registers with a TypeRegistry what layouts need to build the kit's objects. Two converters turn
 * attribute text into a Color, from hex digits or a palette name, or into an image source naming a
 * resource of the app's assembly; each returns false on text it cannot read. RegisterKitTypes then
 * declares each class by its layout name with its bindable properties, the member that takes its
 * direct content, adders for its collections and its events.
 */
#include "platform/kit/KitTypes.h"

#include <charconv>
#include <cstdint>

#include "platform/kit/Application.h"
#include "platform/kit/BoxView.h"
#include "platform/kit/Button.h"
#include "platform/kit/Colors.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/ContentView.h"
#include "platform/kit/DatePicker.h"
#include "platform/kit/EmbeddedResourceImageSource.h"
#include "platform/kit/Entry.h"
#include "platform/kit/Frame.h"
#include "platform/kit/Image.h"
#include "platform/kit/Label.h"
#include "platform/kit/ListView.h"
#include "platform/kit/ObservableCollection.h"
#include "platform/kit/Picker.h"
#include "platform/kit/ProgressBar.h"
#include "platform/kit/ScrollView.h"
#include "platform/kit/StackLayout.h"
#include "platform/kit/Switch.h"
#include "platform/kit/TapGestureRecognizer.h"
#include "platform/kit/TypeRegistry.h"

namespace Kit {
namespace {

// "#RGB", "#ARGB", "#RRGGBB" or "#AARRGGBB", or a palette name.
bool ReadColor(std::string_view text, Runtime::Object& value) {
    // Text without a leading '#' is a palette name; on an unknown name value stays untouched and
    // the result is false.
    if (!text.starts_with('#')) {
        const std::optional<Runtime::Color> named = Colors::FromName(text);
        if (named) {
            value = *named;
        }
        return named.has_value();
    }
    const std::string_view digits = text.substr(1);
    std::uint32_t bits = 0;
    // from_chars reads plain hex digits only, with no sign or "0x"; an empty string after '#'
    // fails, and more than eight digits overflow 32 bits and fail.
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    // Trailing non-hex characters leave end short of the string's end, so "#12G" fails.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return false;
    }
    const std::size_t size = digits.size();
    // Other lengths fail even though they parse.
    if (size != 3 && size != 4 && size != 6 && size != 8) {
        return false;
    }
    // Short forms use one hex digit per channel, long forms two.
    const int width = size <= 4 ? 4 : 8;  // bits per channel
    const bool hasAlpha = size == 4 || size == 8;
    // Channel 0 is the lowest digits (blue), then green, red and, when present, alpha on top.
    const auto channel = [&](int index) {
        const std::uint32_t v = (bits >> (index * width)) & ((1u << width) - 1);
        // Multiplying a 4-bit digit by 17 repeats it: 0xF gives 255, 0x8 gives 136.
        return width == 4 ? static_cast<int>(v * 17) : static_cast<int>(v);
    };
    // Example: "#F80" gives bits 0xF80, so red 255, green 136 and blue 0.
    Runtime::Color color = Runtime::Color::FromRgb(channel(2), channel(1), channel(0));
    if (hasAlpha) {
        // Alpha becomes a fraction: "#80FF0000" gives channel(3) 128 and A about 0.502.
        color.A = channel(3) / 255.0;
    }
    value = color;
    return true;
}

// A resource name of the app's assembly.
bool ReadImageSource(std::string_view text, Runtime::Object& value) {
    // An empty name is rejected rather than turned into a source.
    if (text.empty()) {
        return false;
    }
    // No assembly is passed, so the resource is looked up in the app's assembly when the image
    // loads.
    value = ImageSource::FromResource(std::string(text));
    return true;
}

}  // namespace

// Each converter is tied to the type it produces, so a layout uses it for properties of that type.
void RegisterKitTypes(TypeRegistry& registry) {
    // Lets layouts name the Color type by the word "Color".
    registry.TypeArgument("Color", Runtime::TypeOf<Runtime::Color>());
    registry.Converter(Runtime::TypeOf<Runtime::Color>(), &ReadColor);
    registry.Converter(ImageSource::ClassType(), &ReadImageSource);

    // The kit's controls keep their bindable properties in their own source files; Bindable
    // names them all so that a layout finds every one, whatever else the program uses.
    registry.Class<Element>("Element").Bindable(
        {Element::AutomationIdProperty, Element::StyleIdProperty});
    // Layouts add each Behaviors item through this adder, which appends to the element's
    // collection.
    registry.Class<VisualElement>("VisualElement")
        .Bindable({VisualElement::IsVisibleProperty, VisualElement::IsEnabledProperty,
                   VisualElement::BackgroundColorProperty, VisualElement::WidthRequestProperty,
                   VisualElement::HeightRequestProperty})
        .Collection("Behaviors", [](VisualElement& element, std::shared_ptr<BehaviorBase> item) {
            element.Behaviors().Add(std::move(item));
        });
    registry.Class<View>("View").Collection(
        "GestureRecognizers", [](View& view, std::shared_ptr<GestureRecognizer> item) {
            view.GestureRecognizers().Add(std::move(item));
        });
    // Layouts fill the application's resource dictionary through the reference this returns.
    registry.Class<Application>("Application")
        .Bindable({Application::MainPageProperty})
        .Resources([](Application& application) -> ResourceDictionary& {
            return application.Resources();
        });
    registry.Class<Page>("Page").Bindable({Page::TitleProperty});
    // Content names the member that receives an element written directly inside a ContentPage.
    registry.Class<ContentPage>("ContentPage")
        .Bindable({ContentPage::ContentProperty})
        .Content("Content");

    // Direct content of a StackLayout goes to Children, added one view at a time in layout order.
    registry.Class<StackLayout>("StackLayout")
        .Bindable({StackLayout::OrientationProperty, StackLayout::SpacingProperty})
        .Content("Children")
        .Collection("Children", [](StackLayout& layout, std::shared_ptr<View> item) {
            layout.Children().Add(std::move(item));
        });
    registry.Class<ScrollView>("ScrollView")
        .Bindable({ScrollView::ContentProperty})
        .Content("Content");
    registry.Class<ContentView>("ContentView")
        .Bindable({ContentView::ContentProperty})
        .Content("Content");
    // Only the border color is listed here; Content is listed on ContentView.
    registry.Class<Frame>("Frame").Bindable({Frame::BorderColorProperty});

    // Text written directly inside a Label becomes its Text.
    registry.Class<Label>("Label")
        .Bindable({Label::TextProperty, Label::TextColorProperty, Label::FontSizeProperty,
                   Label::FontAttributesProperty})
        .Content("Text");
    // Event names a member event that layouts can attach handlers to by name.
    registry.Class<Button>("Button")
        .Bindable({Button::TextProperty, Button::TextColorProperty})
        .Event<&Button::Clicked>("Clicked");
    registry.Class<Entry>("Entry")
        .Bindable({Entry::TextProperty, Entry::TextColorProperty, Entry::PlaceholderProperty,
                   Entry::PlaceholderColorProperty})
        .Event<&Entry::TextChanged>("TextChanged");
    registry.Class<DatePicker>("DatePicker")
        .Bindable({DatePicker::DateProperty, DatePicker::MinimumDateProperty,
                   DatePicker::MaximumDateProperty, DatePicker::FormatProperty,
                   DatePicker::TextColorProperty})
        .Event<&DatePicker::DateSelected>("DateSelected");
    // Picker items are plain strings, added in layout order.
    registry.Class<Picker>("Picker")
        .Bindable({Picker::TitleProperty, Picker::SelectedIndexProperty,
                   Picker::SelectedItemProperty, Picker::TextColorProperty})
        .Collection("Items",
                    [](Picker& picker, std::string item) { picker.Items().Add(std::move(item)); })
        .Event<&Picker::SelectedIndexChanged>("SelectedIndexChanged");
    registry.Class<ProgressBar>("ProgressBar")
        .Bindable({ProgressBar::ProgressProperty, ProgressBar::ProgressColorProperty});
    registry.Class<Switch>("Switch")
        .Bindable({Switch::IsToggledProperty})
        .Event<&Switch::Toggled>("Toggled");
    registry.Class<Image>("Image").Bindable({Image::SourceProperty, Image::AspectProperty});
    registry.Class<BoxView>("BoxView").Bindable({BoxView::ColorProperty});
    registry.Class<ListView>("ListView").Bindable({ListView::ItemsSourceProperty});
    // Any runtime object can be an item; direct content goes to Items.
    registry.Class<ObservableCollection>("ObservableCollection")
        .Content("Items")
        .Collection("Items", [](ObservableCollection& collection, Runtime::Object item) {
            collection.Add(std::move(item));
        });

    registry.Class<GestureRecognizer>("GestureRecognizer");
    registry.Class<TapGestureRecognizer>("TapGestureRecognizer")
        .Bindable({TapGestureRecognizer::NumberOfTapsRequiredProperty})
        .Event<&TapGestureRecognizer::Tapped>("Tapped");
    // Layouts name this class "Behavior", not by its C++ name.
    registry.Class<BehaviorBase>("Behavior");
}

}  // namespace Kit
