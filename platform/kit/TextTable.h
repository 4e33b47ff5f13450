#pragma once
// A map from short texts to small values, searched by std::string_view without making a string.
// Open addressing in one array kept at most half full: the tables of class and member names that
// the layout loader reads for every element and attribute are small and change only while classes
// are registered, and a lookup here touches one or two entries instead of a chain of nodes.
// Adding may move the entries: keep pointers to the values only until the next Add.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kit {

template <class V>
class TextTable {
public:
    // The value of key; nullptr when there is none.
    const V* Find(std::string_view key) const {
        if (count_ == 0) {
            return nullptr;
        }
        const std::uint64_t hash = Hash(key);
        const std::size_t mask = entries_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
            const Entry& entry = entries_[i];
            if (!entry.Used) {
                return nullptr;
            }
            if (entry.Hash == hash && Same(entry.Key, key)) {
                return &entry.Value;
            }
        }
    }
    V* Find(std::string_view key) {
        return const_cast<V*>(static_cast<const TextTable&>(*this).Find(key));
    }

    // Adds key with value; false, changing nothing, when key is there already.
    bool Add(std::string_view key, V value) {
        if (Find(key) != nullptr) {
            return false;
        }
        if (2 * (count_ + 1) > entries_.size()) {
            Grow();
        }
        Place(Hash(key), std::string(key), std::move(value));
        ++count_;
        return true;
    }

    // Adds key with value, or gives key that value when it is there already.
    void Set(std::string_view key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    void Clear() {
        entries_.clear();
        count_ = 0;
    }

private:
    struct Entry {
        std::uint64_t Hash = 0;
        std::string Key;
        V Value{};
        bool Used = false;
    };

    // Compares in eight-byte words where it can: a call to memcmp costs more than these names.
    static bool Same(std::string_view a, std::string_view b) {
        const std::size_t size = a.size();
        if (size != b.size()) {
            return false;
        }
        if (size < 8) {
            for (std::size_t i = 0; i < size; ++i) {
                if (a[i] != b[i]) {
                    return false;
                }
            }
            return true;
        }
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y) {
                return false;
            }
        }
        // The last eight bytes, which may overlap the words before.
        std::memcpy(&x, a.data() + size - 8, 8);
        std::memcpy(&y, b.data() + size - 8, 8);
        return x == y;
    }

    // Eight bytes a step: names are mostly 4 to 20 characters long.
    static std::uint64_t Hash(std::string_view key) {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
        std::uint64_t hash = key.size() * kMultiplier;
        const char* data = key.data();
        std::size_t left = key.size();
        for (; left >= 8; data += 8, left -= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data, 8);
            hash = (hash ^ word) * kMultiplier;
            hash ^= hash >> 29;
        }
        std::uint64_t tail = 0;
        for (std::size_t i = 0; i < left; ++i) {
            tail |= std::uint64_t{static_cast<unsigned char>(data[i])} << (8 * i);
        }
        hash = (hash ^ tail) * kMultiplier;
        return hash ^ (hash >> 32);
    }

    void Place(std::uint64_t hash, std::string key, V value) {
        const std::size_t mask = entries_.size() - 1;
        std::size_t i = static_cast<std::size_t>(hash) & mask;
        while (entries_[i].Used) {
            i = (i + 1) & mask;
        }
        entries_[i] = Entry{hash, std::move(key), std::move(value), true};
    }

    void Grow() {
        std::vector<Entry> old =
            std::exchange(entries_, std::vector<Entry>(entries_.empty() ? 8 : 2 * entries_.size()));
        for (Entry& entry : old) {
            if (entry.Used) {
                Place(entry.Hash, std::move(entry.Key), std::move(entry.Value));
            }
        }
    }

    std::vector<Entry> entries_;
    std::size_t count_ = 0;
};

}  // namespace Kit
