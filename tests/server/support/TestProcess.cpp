/*
 * Thin layer over POSIX calls for starting, ending and housing test programs. Spawn forks and
 * executes, RunToEnd adds the wait, and KillAndWait ends a background child. A child must be
 * waited for exactly once, as waitpid also removes its process entry.
 */
#include "support/TestProcess.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <signal.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace servertest {

pid_t Spawn(const std::vector<std::string>& argv, const std::string& logFile) {
    std::vector<char*> args;
    // Borrows the strings' memory without copying; `argv` outlives the exec, and the child has its
    // own copy after the fork.
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the list by this null.
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        // The child must not inherit a blocked signal mask from a test harness.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execvp(args[0], args.data());
        // Reached only when the exec failed. _exit skips the exit handlers and buffered output
        // inherited from the test process.
        _exit(127);
    }
    return pid;
}

int RunToEnd(const std::vector<std::string>& argv, const std::string& logFile) {
    pid_t pid = Spawn(argv, logFile);
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal becomes -1, so it cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int KillAndWait(pid_t pid, int signal) {
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose; getsockname then reveals which one it took.
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

std::string TempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    // mkdtemp replaces the X's in place, so `pattern` becomes the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

void RemoveTree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace servertest
