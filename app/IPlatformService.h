#pragma once
// The app's one platform service: an action that each platform performs its own way and answers
// with a number. The resource text list shows the answer.

#include <cstdint>

namespace Tallowbrook {

class IPlatformService {
public:
    IPlatformService() = default;
    IPlatformService(const IPlatformService&) = delete;
    IPlatformService& operator=(const IPlatformService&) = delete;
    virtual ~IPlatformService() = default;

    virtual std::int32_t PerformPlatformAction() = 0;
};

}  // namespace Tallowbrook
