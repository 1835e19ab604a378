#include "net/waker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace kw::net {

Waker::Waker() : descriptor_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

Waker::~Waker() { close(descriptor_); }

void Waker::Ring() {
    const std::uint64_t one = 1;
    // It fails only when the count is about to overflow, and then it is rung already.
    [[maybe_unused]] const ssize_t written = write(descriptor_, &one, sizeof one);
}

void Waker::Stop() {
    stopping_ = true;
    Ring();
}

void Waker::Restart() {
    Clear();
    stopping_ = false;
}

void Waker::Clear() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(descriptor_, &count, sizeof count);
}

}  // namespace kw::net
