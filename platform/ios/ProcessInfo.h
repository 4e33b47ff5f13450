#pragma once
// Facts about the running process and its machine, as the platform reports them.

#include <cstdint>

#include "platform/runtime/ObjectBase.h"

namespace Ios {

class ProcessInfo : public Runtime::ObjectBase {
    TB_OBJECT(ProcessInfo, Runtime::ObjectBase, "Foundation.NSProcessInfo")

public:
    // The process-wide instance.
    static ProcessInfo& Current();

    // The number of processors the process may run on; at least 1.
    std::int32_t ProcessorCount() const;
};

}  // namespace Ios
