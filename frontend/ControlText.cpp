/*
 * Turns a control's state into short terminal text for the controls listing. ValueText checks the
 * view against a fixed list of kinds, and the first match picks the format. Any text that comes
 * from the app is passed through EscapeControls. DetailLines adds one numbered line per row of a
 * list view. ImageText keeps a set that lasts for the whole program, so a failed embedded image is
 * loaded only once.
 */
#include "frontend/ControlText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "frontend/TerminalText.h"
#include "platform/images/ImageService.h"
#include "platform/kit/Button.h"
#include "platform/kit/Colors.h"
#include "platform/kit/DatePicker.h"
#include "platform/kit/EmbeddedResourceImageSource.h"
#include "platform/kit/Entry.h"
#include "platform/kit/Image.h"
#include "platform/kit/Label.h"
#include "platform/kit/ListView.h"
#include "platform/kit/Picker.h"
#include "platform/kit/ProgressBar.h"
#include "platform/kit/Switch.h"

namespace Frontend {
namespace {

// A progress bar is drawn as this many cells of '#' and '-'.
constexpr int BarCells = 10;

std::string Shown(const std::optional<std::string>& text) {
    return text ? EscapeControls(*text) : std::string();
}

// An entry with text "hi" and a default colour gives "hi (colour: default)". An empty text gives
// only the bracketed colour.
std::string WithColour(const std::string& text, const Runtime::Color& color) {
    const std::string colour = fmt::format("(colour: {})", ColourName(color));
    return text.empty() ? colour : text + " " + colour;
}

// Two decimals at most, and at least one: 0.5, 1.0, 0.25. Progress arrives as float, so more
// digits would only show its rounding.
std::string Fraction(double value) {
    std::string text = fmt::format("{:.2f}", value);
    // Trailing zeros are stripped but the digit right after the point is kept: "0.50" becomes
    // "0.5", "1.00" becomes "1.0", and "0.25" stays.
    while (text.back() == '0' && text[text.size() - 2] != '.') {
        text.pop_back();
    }
    return text;
}

std::string ProgressText(double progress) {
    // Progress 0.25 fills lround(2.5) = 3 cells and gives "[###-------] 0.25". The clamp keeps
    // values outside 0 to 1 within the 10 cells, while the number still shows the raw value.
    const int filled = std::clamp(static_cast<int>(std::lround(progress * BarCells)), 0, BarCells);
    return fmt::format("[{}{}] {}", std::string(static_cast<std::size_t>(filled), '#'),
                       std::string(static_cast<std::size_t>(BarCells - filled), '-'),
                       Fraction(progress));
}

std::string PickerText(const Kit::Picker& picker) {
    // With items A, B and C and index 1 selected, this gives "B (items: A | [B] | C)". Index -1
    // gives "(none)" and brackets no item.
    const int selected = picker.SelectedIndex();
    std::string items;
    for (int i = 0; i < picker.Items().Count(); ++i) {
        const std::string item = EscapeControls(picker.Items().At(i));
        items += i == 0 ? "" : " | ";
        items += i == selected ? fmt::format("[{}]", item) : item;
    }
    const std::string choice =
        selected >= 0 ? EscapeControls(picker.Items().At(selected)) : "(none)";
    return fmt::format("{} (items: {})", choice, items);
}

std::string ImageText(const Kit::Image& image) {
    const auto source = image.Source();
    if (!source) {
        return "(no source)";
    }
    // A source that is not an embedded resource is shown only by its short class name.
    const auto* embedded = dynamic_cast<const Kit::EmbeddedResourceImageSource*>(source.get());
    if (embedded == nullptr) {
        return fmt::format("({})", ClassNameOf(*source));
    }
    const std::string name = EscapeControls(embedded->ResourceName());
    // Embedded images cannot appear later, so a failed load is reported once, not per redraw.
    static std::set<std::pair<const Runtime::Assembly*, std::string>> missing;
    // The key includes the assembly, so the same resource name in two assemblies is tracked
    // separately.
    auto key = std::make_pair(&embedded->Assembly(), embedded->ResourceName());
    if (missing.contains(key)) {
        return name + " (missing)";
    }
    const auto decoded = Images::ImageService::Instance().LoadEmbedded(embedded->Assembly(),
                                                                       embedded->ResourceName());
    if (!decoded) {
        missing.insert(std::move(key));
        return name + " (missing)";
    }
    // A successful load is not cached, so each redraw decodes the image again.
    return fmt::format("{} {}x{}", name, decoded->Width, decoded->Height);
}

}  // namespace

std::string ClassNameOf(const Runtime::ObjectBase& object) {
    return ClassNameOf(object.GetType());
}

// Keeps only the part after the last dot, so "Tallowbrook.RatingTextConverter" becomes
// "RatingTextConverter". A name without a dot is returned whole.
std::string ClassNameOf(const Runtime::Type& type) {
    const std::string& name = type.Name();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string ColourName(const Runtime::Color& color) {
    if (color.IsDefault()) {
        return "default";
    }
    // A colour without a name is written as #AARRGGBB, alpha first. Each component is clamped to 0
    // to 1, then scaled and rounded, so 0.5 gives lround(127.5) = 128, which is 80.
    if (const auto name = Kit::Colors::NameOf(color)) {
        return std::string(*name);
    }
    const auto byte = [](double component) {
        return static_cast<unsigned>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
    };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.A), byte(color.R), byte(color.G),
                       byte(color.B));
}

std::string DateText(const Runtime::DateTime& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

std::string ValueText(const Kit::View& view) {
    // Kinds are tried in this order and the first cast that succeeds decides the format. A view of
    // any other kind gives the empty text.
    if (const auto* label = dynamic_cast<const Kit::Label*>(&view)) {
        return Shown(label->Text());
    }
    if (const auto* button = dynamic_cast<const Kit::Button*>(&view)) {
        const std::string text = fmt::format("[ {} ]", Shown(button->Text()));
        return button->IsEnabled() ? text : text + " (disabled)";
    }
    if (const auto* entry = dynamic_cast<const Kit::Entry*>(&view)) {
        return WithColour(Shown(entry->Text()), entry->TextColor());
    }
    if (const auto* datePicker = dynamic_cast<const Kit::DatePicker*>(&view)) {
        return WithColour(DateText(datePicker->Date()), datePicker->TextColor());
    }
    if (const auto* picker = dynamic_cast<const Kit::Picker*>(&view)) {
        return PickerText(*picker);
    }
    if (const auto* toggle = dynamic_cast<const Kit::Switch*>(&view)) {
        return toggle->IsToggled() ? "on" : "off";
    }
    if (const auto* bar = dynamic_cast<const Kit::ProgressBar*>(&view)) {
        return ProgressText(bar->Progress());
    }
    if (const auto* image = dynamic_cast<const Kit::Image*>(&view)) {
        return ImageText(*image);
    }
    if (const auto* list = dynamic_cast<const Kit::ListView*>(&view)) {
        const auto items = list->ItemsSource();
        // A list without an items source counts as 0 rows.
        const int count = items ? items->Count() : 0;
        return fmt::format("{} {}", count, count == 1 ? "row" : "rows");
    }
    return {};
}

std::vector<std::string> DetailLines(const Kit::View& view) {
    std::vector<std::string> lines;
    const auto* list = dynamic_cast<const Kit::ListView*>(&view);
    const auto items = list != nullptr ? list->ItemsSource() : nullptr;
    // Only a list view with an items source gets detail lines.
    if (!items) {
        return lines;
    }
    int number = 0;
    for (const Runtime::Object& item : *items) {
        const std::string text = item.IsNull() ? std::string() : EscapeControls(item.ToString());
        // Rows are numbered from 1, and a null item gives an empty text after its number.
        lines.push_back(fmt::format("  {}. {}", ++number, text));
    }
    return lines;
}

}  // namespace Frontend
