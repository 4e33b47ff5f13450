#pragma once
// Converts a bound value on its way from a binding's source to its target and back.

#include "platform/runtime/Object.h"

namespace Runtime {
class CultureInfo;
}

namespace Kit {

class IValueConverter : public Runtime::ObjectBase {
    TB_OBJECT(IValueConverter, Runtime::ObjectBase, "IValueConverter")

public:
    // The value for the target; targetType is the target property's value type. May throw.
    virtual Runtime::Object Convert(const Runtime::Object& value, const Runtime::Type& targetType,
                                    const Runtime::Object& parameter,
                                    const Runtime::CultureInfo& culture) = 0;
    // The value for the source; targetType is the source property's value type. May throw.
    virtual Runtime::Object ConvertBack(const Runtime::Object& value,
                                        const Runtime::Type& targetType,
                                        const Runtime::Object& parameter,
                                        const Runtime::CultureInfo& culture) = 0;
};

}  // namespace Kit
