#pragma once
// A visual element that can be placed in a layout and recognizes gestures.

#include "platform/kit/GestureRecognizer.h"
#include "platform/kit/ObjectList.h"
#include "platform/kit/VisualElement.h"

namespace Kit {

class View : public VisualElement {
    TB_OBJECT(View, VisualElement, "View")

public:
    View() = default;

    // Add appends, Remove takes out the first occurrence.
    ObjectList<GestureRecognizer>& GestureRecognizers() { return gestureRecognizers_; }
    const ObjectList<GestureRecognizer>& GestureRecognizers() const { return gestureRecognizers_; }

private:
    ObjectList<GestureRecognizer> gestureRecognizers_;
};

}  // namespace Kit
