#pragma once
// Shows a value as one of two fixed texts, chosen by the value's text form; used to show a
// switch's state in words.

#include "platform/kit/IValueConverter.h"

namespace Tallowbrook {

class TextLookupConverter : public Kit::IValueConverter {
    TB_OBJECT(TextLookupConverter, Kit::IValueConverter, "Tallowbrook.TextLookupConverter")

public:
    TextLookupConverter() = default;

    // The result text of the key that the value's text form equals (ordinal), otherwise the
    // empty text; null gives the empty text. Exceptions of the value's own text form pass through.
    Runtime::Object Convert(const Runtime::Object& value, const Runtime::Type& targetType,
                            const Runtime::Object& parameter,
                            const Runtime::CultureInfo& culture) override;
    // Always throws NotImplementedException.
    Runtime::Object ConvertBack(const Runtime::Object& value, const Runtime::Type& targetType,
                                const Runtime::Object& parameter,
                                const Runtime::CultureInfo& culture) override;
};

}  // namespace Tallowbrook
