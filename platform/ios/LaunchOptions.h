#pragma once
// The launch-options dictionary handed to application:didFinishLaunchingWithOptions:. A launch
// from the front end carries no options, so it is empty unless a test fills it.

#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/Object.h"

namespace Ios {

class LaunchOptions : public Runtime::ObjectBase {
    TB_OBJECT(LaunchOptions, Runtime::ObjectBase, "Foundation.NSDictionary")

public:
    LaunchOptions() = default;

    std::size_t Count() const { return values_.size(); }
    // The value under key; null when there is none.
    Runtime::Object ObjectForKey(std::string_view key) const {
        auto it = values_.find(key);
        return it != values_.end() ? it->second : Runtime::Object();
    }
    void SetObject(std::string key, Runtime::Object value) {
        values_.insert_or_assign(std::move(key), std::move(value));
    }

private:
    std::map<std::string, Runtime::Object, std::less<>> values_;
};

}  // namespace Ios
