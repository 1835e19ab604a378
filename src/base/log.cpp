/*
 * Formats a line under one mutex, hands it to the registered listeners, then writes it to standard
 * error if its level reaches the threshold. All state sits in one object built at first use, where
 * each listener registers the address of its own callback for as long as it lives.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace kw {
namespace {

/// The process's one log.
struct Log {
    Log() {
        // WriteLog has already compared the level, so the logger lets everything through.
        output.set_level(spdlog::level::trace);
        output.set_pattern("%H:%M:%S.%e %L %v");
    }

    std::mutex mutex;
    LogLevel level = LogLevel::Warning;
    std::vector<const LogListener::Callback*> listeners;
    // This sink does no locking of its own; the mutex above serialises its use.
    spdlog::logger output{"kw", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

Log& TheLog() {
    static Log log;
    return log;
}

// Indexed by LogLevel, so the order must match that enum.
constexpr spdlog::level::level_enum kOutputLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                       spdlog::level::err, spdlog::level::off};

}  // namespace

void SetLogLevel(LogLevel level) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().level = level;
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners.push_back(&callback_);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheLog().mutex);
    std::erase(TheLog().listeners, &callback_);
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    Log& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    if (level < log.level && log.listeners.empty()) return;

    const std::string line = fmt::vformat(format, arguments);
    // Callbacks run with the mutex held, and it is not recursive: they must not log, set the
    // level, or create or destroy a LogListener.
    for (const auto* listener : log.listeners) (*listener)(level, line);
    if (level >= log.level) log.output.log(kOutputLevels[static_cast<int>(level)], line);
}

}  // namespace kw
