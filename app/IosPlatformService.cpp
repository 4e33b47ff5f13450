/*
 * Answers the platform action with the current process's processor count, unchanged.
 */
#include "app/IosPlatformService.h"

#include "platform/ios/ProcessInfo.h"

namespace Tallowbrook {

std::int32_t IosPlatformService::PerformPlatformAction() {
    return Ios::ProcessInfo::Current().ProcessorCount();
}

}  // namespace Tallowbrook
