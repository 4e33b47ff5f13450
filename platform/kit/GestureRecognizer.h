#pragma once
// Something that turns a user's gesture on a view into an event.

#include "platform/kit/Element.h"

namespace Kit {

class GestureRecognizer : public Element {
    TB_OBJECT(GestureRecognizer, Element, "GestureRecognizer")

public:
    GestureRecognizer() = default;
};

}  // namespace Kit
