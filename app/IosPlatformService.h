#pragma once
// The platform service on iOS: answers the number of processors the process may run on.
// Registered with the kit's dependency service at launch.

#include "app/IPlatformService.h"

namespace Tallowbrook {

class IosPlatformService : public IPlatformService {
public:
    IosPlatformService() = default;

    // The process-wide process information's processor count, unchanged.
    std::int32_t PerformPlatformAction() override;
};

}  // namespace Tallowbrook
