#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace kw {

enum class LogLevel { Debug, Info, Warning, Error, Off };

/// The least level that is written to standard error; Warning at start.
void SetLogLevel(LogLevel level);

/// While it lives, sees every line of every level, from any thread.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view line)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback callback_;
};

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void LogDebug(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    WriteLog(LogLevel::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void LogInfo(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    WriteLog(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void LogWarning(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    WriteLog(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void LogError(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    WriteLog(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

/// Runs the work. If it throws, logs that as an error of `what` and gives false.
template <class Work>
bool Attempt(std::string_view what, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        LogError("{} failed: {}", what, error.what());
        return false;
    }
}

}  // namespace kw
