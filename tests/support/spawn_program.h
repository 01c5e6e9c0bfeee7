#pragma once
// SpawnProgram: starts a program for a test with SIGINT and SIGTERM at their default handling and no
// signal blocked, whatever the test inherited (a background job of a script has SIGINT ignored), so a
// test that signals it sees what a user would.
#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace TestSupport {

/// Starts program with arguments, the file actions given and envp (null-terminated) as its environment;
/// the process id, or -1 when it could not start.
pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const posix_spawn_file_actions_t* files, char* const* envp);

}  // namespace TestSupport
