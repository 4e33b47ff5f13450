// A stream buffer over a file descriptor that keeps the cause of the first failed write, so the
// program can name it ("No space left on device") instead of losing it in the C library.
#pragma once

#include <array>
#include <streambuf>

namespace Frontend {

class OutputBuffer final : public std::streambuf {
public:
    // Writes to fd; a negative fd fails every write with EBADF, as a closed descriptor does.
    explicit OutputBuffer(int fd);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // The errno of the first failed write, or 0 while everything has gone out.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes what is buffered; false once a write has failed (what was buffered is dropped).
    bool Drain();

    int fd_;
    int error_ = 0;
    std::array<char, 8192> buffer_{};
};

}  // namespace Frontend
