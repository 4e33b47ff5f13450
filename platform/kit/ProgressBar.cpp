/*
 * Declares ProgressBar's progress and colour properties and reads and writes them through the
 * bindable store. Every progress write passes through CoerceProgress.
 */
#include "platform/kit/ProgressBar.h"

#include <algorithm>

namespace Kit {
namespace {

Runtime::Object CoerceProgress(BindableObject&, const Runtime::Object& value) {
    // A write of 1.5 is stored as 1.0, and a write of -0.2 as 0.0.
    return std::clamp(value.Unbox<double>(), 0.0, 1.0);
}

}  // namespace

// OneWay, with CoerceProgress passed as the last argument, in the coercion slot.
const BindableProperty& ProgressBar::ProgressProperty =
    BindableProperty::Create("Progress", Runtime::TypeOf<double>(), ProgressBar::ClassType(), 0.0,
                             BindingMode::OneWay, nullptr, nullptr, nullptr, &CoerceProgress);
const BindableProperty& ProgressBar::ProgressColorProperty =
    BindableProperty::Create("ProgressColor", Runtime::TypeOf<Runtime::Color>(),
                             ProgressBar::ClassType(), Runtime::Color::Default());

double ProgressBar::Progress() const {
    return GetValue(ProgressProperty).Unbox<double>();
}
void ProgressBar::SetProgress(double value) {
    SetValue(ProgressProperty, value);
}
Runtime::Color ProgressBar::ProgressColor() const {
    return GetValue(ProgressColorProperty).Unbox<Runtime::Color>();
}
void ProgressBar::SetProgressColor(Runtime::Color value) {
    SetValue(ProgressColorProperty, value);
}

}  // namespace Kit
