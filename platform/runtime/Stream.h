#pragma once
// A read-only stream over bytes that outlive it (an embedded resource).

#include <cstddef>
#include <span>

namespace Runtime {

class Stream {
public:
    Stream(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    // Copies up to buffer.size() bytes and returns how many; 0 at the end.
    // Throws ObjectDisposedException after Dispose.
    std::size_t Read(std::span<unsigned char> buffer);
    std::size_t Length() const { return size_; }
    void Dispose() { disposed_ = true; }
    bool IsDisposed() const { return disposed_; }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool disposed_ = false;
};

}  // namespace Runtime
