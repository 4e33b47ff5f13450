#pragma once
// A view that shows how far something has got, as a fraction from 0 to 1.

#include "platform/kit/View.h"

namespace Kit {

class ProgressBar : public View {
    TB_OBJECT(ProgressBar, View, "ProgressBar")

public:
    static const BindableProperty& ProgressProperty;
    static const BindableProperty& ProgressColorProperty;

    ProgressBar() = default;

    // A write is held between 0 and 1.
    double Progress() const;
    void SetProgress(double value);
    Runtime::Color ProgressColor() const;
    void SetProgressColor(Runtime::Color value);
};

}  // namespace Kit
