/*
 * Keeps entries in a vector in insertion order. Add rejects a key already present, and Find and
 * Get search the vector from the front.
 */
#include "platform/kit/ResourceDictionary.h"

#include <utility>

namespace Kit {

void ResourceDictionary::Add(std::string key, Runtime::Object value) {
    if (ContainsKey(key)) {
        throw Runtime::ArgumentException("An item with the same key has already been added. Key: " +
                                         key);
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

const Runtime::Object* ResourceDictionary::Find(std::string_view key) const {
    // A linear scan. Because Add rejects duplicate keys, at most one entry can match.
    for (const auto& [k, value] : entries_) {
        if (k == key) {
            return &value;
        }
    }
    return nullptr;
}

const Runtime::Object& ResourceDictionary::Get(std::string_view key) const {
    const Runtime::Object* value = Find(key);
    if (value == nullptr) {
        // Get turns Find's nullptr into an exception that names the key.
        throw Runtime::KeyNotFoundException("The resource \"" + std::string(key) +
                                            "\" is not present in the dictionary.");
    }
    return *value;
}

}  // namespace Kit
