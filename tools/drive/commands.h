#pragma once

#include <string>
#include <string_view>

namespace kw::drive {

class Driver;

/// Carries out one command line of kwdrive and gives its answer: one line of JSON, without the line end.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace kw::drive
