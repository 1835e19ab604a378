/*
 * Starts the opener as a child process and returns without waiting for it to end; a failed start
 * is only logged.
 */
#include "platform/desktop_browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "base/log.h"

namespace kw::platform {

void DesktopBrowser::Launch(const std::string& address) {
    std::string argument = address;
    char* const arguments[] = {opener_.data(), argument.data(), nullptr};

    // The browser outlives the game, and must not keep its sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes everything from 3 up, so the child keeps standard input, output and error.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener_.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error) {
        LogWarning("Cannot start {}: {}", opener_, std::strerror(error));
        return;
    }
    // An ended child stays a zombie until it is waited for. A thread does the waiting, so the
    // caller is not held up.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace kw::platform
