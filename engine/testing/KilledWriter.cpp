/*
 * Forks a child that writes generation after generation and sends one byte through a pipe for each
 * finished one; the parent counts those bytes, then kills and reaps the child.
 */
#include "engine/testing/KilledWriter.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::testing {

bool KilledWriter::Run(const std::function<void(int generation)>& write, int finished) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        close(pipeFds[0]);
        for (int generation = 1;; ++generation) {
            write(generation);
            const char done = 1;
            if (::write(pipeFds[1], &done, 1) != 1) {
                _exit(1);
            }
        }
    }
    // With the parent's write end closed, read returns 0 once the child is gone instead of
    // blocking.
    close(pipeFds[1]);
    char done = 0;
    bool heard = true;
    for (int i = 0; i < finished && heard; ++i) {
        heard = read(pipeFds[0], &done, 1) == 1;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    return heard && WIFSIGNALED(status);
}

} // namespace engine::testing
