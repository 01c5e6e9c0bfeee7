#include "engine/platform/line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Both ends of a pipe, closed when the test ends.
struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) close(fd);
  }
  void Write(const std::string& s) { ASSERT_EQ(write(fds[1], s.data(), s.size()), static_cast<ssize_t>(s.size())); }
  void CloseWriter() {
    close(fds[1]);
    fds[1] = -1;
  }
};

std::vector<std::string> ReadAll(LineReader& reader) {
  std::vector<std::string> lines;
  while (auto line = reader.Next(nullptr)) lines.push_back(*line);
  return lines;
}

}  // namespace

TEST(LineReader, SplitsLinesAndKeepsALastOneWithoutNewline) {
  struct Case {
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\n\nlast", {"a", "", "last"}},
      {"", {}},
      {std::string(10000, 'x') + "\n", {std::string(10000, 'x')}},  // longer than one read
  };
  for (const Case& c : cases) {
    Pipe p;
    p.Write(c.input);
    p.CloseWriter();
    LineReader reader(p.fds[0]);
    EXPECT_EQ(ReadAll(reader), c.lines) << c.input.substr(0, 20);
  }
}

// A writer that stays silent must not hold the reader: once stop() holds it gives up, input or not.
TEST(LineReader, StopsWaitingOnceAskedWhileNothingComes) {
  Pipe p;
  p.Write("first\n");
  LineReader reader(p.fds[0]);
  int asked = 0;
  auto stop = [&] { return ++asked > 3; };
  EXPECT_EQ(reader.Next(stop), "first");
  EXPECT_EQ(reader.Next(stop), std::nullopt) << "the pipe is still open and silent";
  EXPECT_GT(asked, 3);
}
