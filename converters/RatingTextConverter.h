#pragma once
// Shows a rating from 1 to 5 as one of five fixed texts.

#include "platform/kit/IValueConverter.h"

namespace Tallowbrook {

class RatingTextConverter : public Kit::IValueConverter {
    TB_OBJECT(RatingTextConverter, Kit::IValueConverter, "Tallowbrook.RatingTextConverter")

public:
    RatingTextConverter() = default;

    // The rating text of 1 to 5, the empty text for any other number. Throws
    // NullReferenceException for null and InvalidCastException for a value that is neither a
    // 32-bit integer nor an enumeration value.
    Runtime::Object Convert(const Runtime::Object& value, const Runtime::Type& targetType,
                            const Runtime::Object& parameter,
                            const Runtime::CultureInfo& culture) override;
    // Always throws NotImplementedException.
    Runtime::Object ConvertBack(const Runtime::Object& value, const Runtime::Type& targetType,
                                const Runtime::Object& parameter,
                                const Runtime::CultureInfo& culture) override;
};

}  // namespace Tallowbrook
