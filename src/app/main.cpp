/*
 * Hands the command line to the shared desktop start-up, with a factory that makes the game's
 * program from the device, art and settings.
 */
#include <CLI/CLI.hpp>

#include "app/application.h"
#include "app/desktop.h"

int main(int argc, char** argv) {
    CLI::App line("The client of an online Three Kingdoms strategy and role-playing game.", "kwclient");
    return kw::app::Desktop(line).Run(argc, argv, [](const auto& device, auto& art, const auto& settings) {
        return std::make_unique<kw::app::Application>(device, art, settings);
    });
}
