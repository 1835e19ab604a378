/*
 * Runs the sandbox server from the command line, or with --words just lists its commands. Serve
 * prints the addresses and sample logins, then sleeps until a signal arrives, and its return
 * destroys the server. An error makes the exit code 1.
 */
#include <fmt/format.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/log.h"
#include "base/text.h"
#include "sandbox/server.h"

namespace {

using namespace kw::sandbox;

/// Serves until the process is asked to end.
void Serve(int port) {
    // Blocked before the server's thread starts, so that only the wait below takes them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Server server(port);
    const Login sample = Server::SampleLogin();
    const Login largest = server.Add(Player::Largest());
    fmt::print("{}\n", server.Address());
    fmt::print("Over HTTP: {}\n", server.HttpAddress());
    fmt::print("Level-60 sample account: {}, password {}\n", sample.account, sample.password);
    fmt::print("Largest sample account:  {}, password {}\n", largest.account, largest.password);
    fmt::print("Second zone: {}\n", server.Address(2));
    // Output to a pipe is buffered in blocks, so without this a program that reads the address
    // would wait while this one sleeps in sigwait.
    std::fflush(stdout);

    int ending = 0;
    sigwait(&endings, &ending);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("A stand-in for the game server, on loopback. Its first line of output is its address.");
    int port = 0;
    bool listWords = false;
    app.add_option("--port", port, "The port; a free one by default")->check(CLI::Range(0, 65535));
    app.add_flag("--words", listWords, "List the command words that it knows, and end");
    // Returns from main by itself for --help and for wrong arguments.
    CLI11_PARSE(app, argc, argv);

    const bool served = kw::Attempt("The sandbox", [&] {
        if (listWords) {
            fmt::print("{}\n", kw::Join(Server().Words(), "\n"));
        } else {
            Serve(port);
        }
    });
    return served ? 0 : 1;
}
