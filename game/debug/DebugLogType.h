#pragma once
// The kinds of console line, as the log and the failures caught by the game report them.

enum class DebugLogType { Log, Warning, Assert, Error, Exception };
