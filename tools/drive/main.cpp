/*
 * Runs the client as a program worked through its standard input. Each line read goes to
 * RunCommand, and the answer goes to standard output before the next line is read. One driver
 * serves all lines, so the state lasts until the input ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/log.h"
#include "drive/canvas.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/memory_device.h"
#include "platform/sqlite_key_store.h"

namespace {

using namespace kw;

void Drive(const std::string& server, const std::string& dataFolder) {
    const platform::SystemClock system;
    const std::int64_t now = system.NowMillis();
    // Starts at the real time and its UTC offset, which is looked up in seconds. From then on only
    // frames move this clock.
    platform::ManualClock clock(now, system.UtcOffsetSeconds(now / 1000));
    platform::SeededRandom random(platform::SeededRandom::FreshSeed());
    platform::SqliteKeyStore keys(dataFolder);
    platform::MemoryDevice memory;
    drive::Canvas canvas;
    // Made last and so destroyed first, as it refers to everything above.
    drive::Driver driver({clock, random, keys, memory.credentials, memory.assets, memory.audio, memory.browser}, clock,
                         canvas, server);

    // endl flushes each answer. A caller at the other end of a pipe could otherwise wait forever
    // for one held in the buffer.
    for (std::string line; std::getline(std::cin, line);) std::cout << drive::RunCommand(driver, line) << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    std::string server, dataFolder;
    CLI::App line("The whole client with no window, worked through standard input: see tools/drive/README.md.",
                  "kwdrive");
    line.add_option("--server", server, "The default server: host:port, or an HTTP address")->required();
    line.add_option("--data-dir", dataFolder, "Where this device's keys are stored")->required();
    // This macro returns from main by itself after a bad option or a request for help.
    CLI11_PARSE(line, argc, argv);

    SetLogLevel(LogLevel::Debug);
    return Attempt("kwdrive", [&] { Drive(server, dataFolder); }) ? 0 : 1;
}
