#pragma once
// Keeps an entry's text to at most MaxLength UTF-16 units: a text at or over the limit is cut to
// its first MaxLength units and written back.

#include <cstdint>

#include "platform/kit/Behavior.h"
#include "platform/kit/Entry.h"

namespace Tallowbrook {

class MaxLengthAtLimitBehavior : public Kit::Behavior<Kit::Entry> {
    TB_OBJECT(MaxLengthAtLimitBehavior, Kit::Behavior<Kit::Entry>,
              "Tallowbrook.MaxLengthAtLimitBehavior")

public:
    static const Kit::BindableProperty& MaxLengthProperty;

    // 0 until set; read anew at every text change.
    std::int32_t MaxLength() const;
    void SetMaxLength(std::int32_t value);

protected:
    void OnAttachedTo(Kit::Entry& entry) override;
    void OnDetachingFrom(Kit::Entry& entry) override;

private:
    void OnTextChanged(const Runtime::Object& sender, const Kit::TextChangedEventArgs& args);

public:
    MaxLengthAtLimitBehavior() = default;
};

}  // namespace Tallowbrook
