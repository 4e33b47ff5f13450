#pragma once
// A binding source named by its relation to the binding's target rather than by reference.

#include <memory>

#include "platform/runtime/ObjectBase.h"

namespace Kit {

enum class RelativeSourceMode { Self };

class RelativeSource : public Runtime::ObjectBase {
    TB_OBJECT(RelativeSource, Runtime::ObjectBase, "RelativeSource")

public:
    RelativeSource() = default;
    explicit RelativeSource(RelativeSourceMode mode) : mode_(mode) {}

    // The shared source that stands for the binding's target itself.
    static const std::shared_ptr<RelativeSource>& Self();

    RelativeSourceMode Mode() const { return mode_; }
    void SetMode(RelativeSourceMode mode) { mode_ = mode; }

private:
    RelativeSourceMode mode_ = RelativeSourceMode::Self;
};

}  // namespace Kit
