/*
 * Makes the Self source on the first call and hands every caller that same shared instance.
 */
#include "platform/kit/RelativeSource.h"

namespace Kit {

const std::shared_ptr<RelativeSource>& RelativeSource::Self() {
    static const auto self = std::make_shared<RelativeSource>(RelativeSourceMode::Self);
    return self;
}

}  // namespace Kit
