#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kw::test {

/// One of the project's programs, which are built beside the tests.
inline std::string Program(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

/// A program that runs beside a test, with pipes for its standard input and output. It is ended with this object.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command, std::string_view input = "") {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || write(in[1], input.data(), input.size()) < 0) {
            throw std::runtime_error("cannot make pipes for " + command.front());
        }
        id_ = fork();
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            execvp(arguments.front(), arguments.data());
            _exit(127);
        }
        for (const int end : {in[0], in[1], out[1]}) close(end);
        output_ = out[0];
    }
    ~ChildProcess() {
        Signal(SIGTERM);
        Signal(SIGCONT);
        Wait();
        close(output_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of its output; "" at the end.
    std::string ReadLine() const {
        std::string line;
        for (char byte; read(output_, &byte, 1) == 1 && byte != '\n';) line += byte;
        return line;
    }

    void Signal(int signal) const {
        if (id_ > 0) kill(id_, signal);
    }

    /// Its exit status; -1 when a signal ended it.
    int Wait() {
        int status = 0;
        if (id_ <= 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id_ = 0;
    int output_ = -1;
};

}  // namespace kw::test
