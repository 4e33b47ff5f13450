#pragma once
// Keeps an entry's text to at most MaxLength UTF-16 units: a non-empty text over the limit is cut
// to its first MaxLength units and written back.

#include <cstdint>

#include "platform/kit/Behavior.h"
#include "platform/kit/Entry.h"

namespace Tallowbrook {

class MaxLengthOverLimitBehavior : public Kit::Behavior<Kit::Entry> {
    TB_OBJECT(MaxLengthOverLimitBehavior, Kit::Behavior<Kit::Entry>,
              "Tallowbrook.MaxLengthOverLimitBehavior")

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
    MaxLengthOverLimitBehavior() = default;
};

}  // namespace Tallowbrook
