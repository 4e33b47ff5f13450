/*
 * Characters collect in the fixed array through the put area. When the array is full (overflow) or
 * the stream is flushed (sync), Drain sends everything pending with write(2) and keeps the first
 * errno in error_. Once error_ is set, every later drain writes nothing, drops what was buffered
 * and reports failure.
 */
#include "frontend/OutputBuffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace Frontend {

OutputBuffer::OutputBuffer(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
    if (!Drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int OutputBuffer::sync() {
    return Drain() ? 0 : -1;
}

bool OutputBuffer::Drain() {
    const char* next = pbase();
    const char* const end = pptr();
    // A negative descriptor with bytes pending records EBADF up front, so the loop below never
    // calls write.
    if (fd_ < 0 && next < end) {
        error_ = EBADF;
    }
    // EINTR retries the same bytes; a zero-byte write counts as EIO so the loop cannot spin
    // without progress.
    while (error_ == 0 && next < end) {
        const ssize_t written = write(fd_, next, static_cast<std::size_t>(end - next));
        if (written > 0) {
            next += written;
        } else if (written == 0) {
            error_ = EIO;
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

}  // namespace Frontend
