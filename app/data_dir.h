#pragma once
// Where the shipped data lives. The program looks beside itself first (a build tree or an unpacked copy),
// then in the data folder of the prefix it is installed in; both are found from the program's own
// location, so an installed copy keeps working wherever its tree is moved and whatever the working folder.
#include <optional>
#include <string>
#include <vector>

namespace App {

/// The folder the running program lives in, with a trailing slash; empty where the platform cannot tell.
std::string ProgramDir();
/// The folders FindDataDir tries for a program in programDir, in the order it tries them.
std::vector<std::string> DataDirCandidates(const std::string& programDir);
/// The first candidate that holds the game's data, or nullopt when none does.
std::optional<std::string> FindDataDir(const std::string& programDir);
/// One line for the player saying that the data is missing and where it was looked for.
std::string MissingDataDirMessage(const std::string& programDir);

}  // namespace App
