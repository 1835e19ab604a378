#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "base/log.h"

/// Each target defines this. Throwing is how the client refuses an input; only a crash or a hang is a finding.
void Fuzz(std::string_view input);

/// Runs one reader, so that its refusal does not keep the input from the next.
template <class Reader>
void Try(Reader reader) {
    try {
        reader();
    } catch (const std::exception&) {
    }
}

extern "C" [[gnu::used]] inline int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kw::SetLogLevel(kw::LogLevel::Off);
    Try([&] { Fuzz({reinterpret_cast<const char*>(data), size}); });
    return 0;
}
