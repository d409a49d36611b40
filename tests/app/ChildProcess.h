/*
 * Wraps one child process from its start to its end. The constructor connects two pipes and spawns
 * the child; a test can then wait for a message, send a signal and collect the result. Both
 * WaitForError and Finish read through ReadSome, which appends to the same two strings, so Out and
 * Err hold what has been read so far.
 */
#pragma once
// Runs the real pairsiege binary (its path in $PAIRSIEGE_BINARY, else next to the test
// executable) with its standard output and error captured.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace ps::test {

class ChildProcess {
  public:
    static std::string BinaryPath() {
        if (const char* path = std::getenv("PAIRSIEGE_BINARY"); path && *path) return path;
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pairsiege").string();
    }

    explicit ChildProcess(const std::vector<std::string>& arguments) {
        int outPipe[2];
        int errPipe[2];
        // O_CLOEXEC keeps the pipe ends themselves out of the child; the copies that dup2 makes as
        // its streams 1 and 2 do not carry the flag.
        if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
        const std::string binary = BinaryPath();
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(binary.c_str()));
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its write ends, or read would never report the end of the
        // stream and Finish would not return.
        close(outPipe[1]);
        close(errPipe[1]);
        outFd = outPipe[0];
        errFd = errPipe[0];
        if (spawned != 0) throw std::runtime_error("cannot start " + binary);
    }
    ~ChildProcess() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            Wait();
        }
        if (outFd >= 0) close(outFd);
        if (errFd >= 0) close(errFd);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads until the standard error holds text; false if the process closed it first.
    bool WaitForError(std::string_view text) {
        while (err.find(text) == std::string::npos)
            if (!ReadSome()) return false;
        return true;
    }
    void Signal(int signal) const { kill(pid, signal); }

    // Reads everything, waits for the end; the exit code, or 128 + the signal that ended it.
    int Finish() {
        // The pipes are emptied before the wait, because a child that fills a pipe nobody reads
        // would block and never exit.
        while (ReadSome()) {
        }
        return Wait();
    }

    const std::string& Out() const { return out; }
    const std::string& Err() const { return err; }

  private:
    // Blocks until some output arrives; false once both streams are closed.
    bool ReadSome() {
        // A stream already closed has the descriptor -1, which poll skips, so the other one can be
        // read on its own.
        pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        if (outFd < 0 && errFd < 0) return false;
        if (poll(fds, 2, -1) < 0) return false;
        char buffer[4096];
        auto drain = [&](int& fd, short revents, std::string& into) {
            // A hang-up is read too: output may still be left in the pipe, and the read of 0 bytes
            // that follows marks the end.
            if (fd < 0 || !(revents & (POLLIN | POLLHUP | POLLERR))) return;
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                into.append(buffer, static_cast<size_t>(n));
            } else {
                close(fd);
                fd = -1;
            }
        };
        drain(outFd, fds[0].revents, out);
        drain(errFd, fds[1].revents, err);
        return true;
    }
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        // Marks the child as reaped, so the destructor neither kills it nor waits for it again.
        pid = -1;
        if (WIFEXITED(status))
            exitCode = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            exitCode = 128 + WTERMSIG(status);
        // A child ended by signal 9 gives 128 + 9 = 137.
        return exitCode;
    }

    pid_t pid = -1;
    int outFd = -1;
    int errFd = -1;
    int exitCode = -1;
    std::string out;
    std::string err;
};

} // namespace ps::test
