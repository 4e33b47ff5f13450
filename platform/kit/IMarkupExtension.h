#pragma once
// A layout value computed by an object that the layout creates and configures.

#include "platform/kit/IServiceProvider.h"
#include "platform/runtime/Object.h"

namespace Kit {

class IMarkupExtension : public Runtime::ObjectBase {
    TB_OBJECT(IMarkupExtension, Runtime::ObjectBase, "IMarkupExtension")

public:
    // The value that the layout assigns; serviceProvider may be null. May throw.
    virtual Runtime::Object ProvideValue(IServiceProvider* serviceProvider) = 0;
};

}  // namespace Kit
