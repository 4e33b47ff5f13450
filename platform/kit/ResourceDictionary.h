#pragma once
// Values that layouts share by key ({StaticResource key}): a page's own and the application's.
// Small by nature, so kept in insertion order and searched in place.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Object.h"

namespace Kit {

class ResourceDictionary {
public:
    // Adds value under key. Throws ArgumentException when the key is already there.
    void Add(std::string key, Runtime::Object value);
    // The value under key; nullptr when there is none.
    const Runtime::Object* Find(std::string_view key) const;
    // The value under key. Throws KeyNotFoundException naming the key when there is none.
    const Runtime::Object& Get(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t Count() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, Runtime::Object>> entries_;
};

}  // namespace Kit
