/*
 * Gathers log lines in memory, each ended by a line break, for a test to read back.
 */
#pragma once

#include <mutex>
#include <string>

#include "base/log.h"

namespace kw::test {

/// Everything that is logged while it lives.
class LogText {
public:
    std::string Text() const {
        const std::scoped_lock lock(mutex_);
        return text_;
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
    // Declared last, so that the mutex and the text exist before it and outlive it.
    LogListener listener_{[this](LogLevel, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        text_.append(line) += '\n';
    }};
};

}  // namespace kw::test
