#pragma once
// The arguments of a switch's change of state.

#include "platform/kit/EventArgs.h"

namespace Kit {

class ToggledEventArgs : public EventArgs {
public:
    explicit ToggledEventArgs(bool value) : Value(value) {}

    bool Value;
};

}  // namespace Kit
