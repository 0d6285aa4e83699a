#pragma once
// Runs programs for the server tests: one to completion, or one in the background that the test
// kills by its process id.
#include <string>
#include <sys/types.h>
#include <vector>

namespace servertest {

// Runs `argv` with standard output and error appended to `logFile`; returns its exit status.
int RunToEnd(const std::vector<std::string>& argv, const std::string& logFile);
// Starts `argv` in the background with output appended to `logFile`; returns its process id.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& logFile);
// Sends `signal` and waits for the exit; returns the wait status.
int KillAndWait(pid_t pid, int signal);
// A port on 127.0.0.1 that was free a moment ago.
int FreePort();
// A fresh folder under the system's temporary folder.
std::string TempDir(const std::string& prefix);
void RemoveTree(const std::string& path);

} // namespace servertest
