#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/program.h"
#include "core/shell/settings.h"
#include "platform/device.h"

namespace CLI {
class App;
}

namespace kw::ui {
class Art;
}

namespace kw::app {

/// The command line, the device and the window that the desktop programs share.
class Desktop {
public:
    using Launch = std::function<std::unique_ptr<Program>(const platform::Device&, ui::Art&, const core::Settings&)>;

    /// Adds the common options to the command line.
    explicit Desktop(CLI::App& line);

    /// Reads the command line and runs the program until its window closes. Gives the exit status.
    int Run(int argc, char** argv, const Launch& launch);

private:
    void Play(const Launch& launch) const;

    CLI::App& line_;
    core::Settings settings_;
    std::string dataFolder_;
    bool verbose_ = false;
};

}  // namespace kw::app
