#pragma once

#include <mutex>
#include <optional>

#include "base/log.h"
#include "drive/driver.h"
#include "platform/memory_device.h"
#include "support/client.h"

namespace kw::test {

struct Client::Parts {
    std::shared_ptr<drive::Canvas> canvas;

    std::mutex errorsMutex;
    std::vector<std::string> errors;
    bool errorsExpected = false;
    LogListener listener{[this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(errorsMutex);
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};

    platform::MemoryDevice device;
    sandbox::Server server;
    std::optional<drive::Driver> driver;

    /// Requests in flight that the server will never answer, and its own count of them when last asked.
    int silent = 0, unansweredSeen = 0;
    Lifetime::Watch scene;
};

/// Runs a step of the driver; its failure then names the test's line.
template <class Step>
decltype(auto) At(std::source_location where, Step&& step) {
    try {
        return step();
    } catch (const drive::DriveError& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", where.file_name(), where.line(), error.what()));
    }
}

}  // namespace kw::test
