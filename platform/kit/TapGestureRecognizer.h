#pragma once
// Recognizes taps on the view it is added to and raises Tapped with that view as the sender.

#include "platform/kit/EventArgs.h"
#include "platform/kit/GestureRecognizer.h"

namespace Kit {

class View;

class TapGestureRecognizer : public GestureRecognizer {
    TB_OBJECT(TapGestureRecognizer, GestureRecognizer, "TapGestureRecognizer")

public:
    static const BindableProperty& NumberOfTapsRequiredProperty;

    TapGestureRecognizer() = default;

    int NumberOfTapsRequired() const;
    void SetNumberOfTapsRequired(int value);

    // Called by the front end when view was tapped; raises Tapped with view as the sender.
    // Throws InvalidOperationException when view is not owned by a std::shared_ptr.
    void SendTapped(View& view);

    Runtime::Event<const Runtime::Object&, const EventArgs&> Tapped;
};

}  // namespace Kit
