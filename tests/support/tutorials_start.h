#pragma once
// How a test's fresh store starts: with every tutorial and help already seen (tests of ordinary play),
// or as a new player's, whose first game is the tutorial.
namespace TestSupport {

enum class Tutorials { Seen, Fresh };

}  // namespace TestSupport
