// What the program's start opens: the network library waits for the first request, and no mixer library
// comes along for sounds the game makes itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#ifdef BP_GAME_BINARY
namespace {

// The dynamic loader's report of every file it opened during a run to the first drawn frame.
std::string LoaderReportOfFirstFrame() {
  const std::string cmd =
      std::string("LD_DEBUG=files ") + BP_GAME_BINARY + " --headless --frames 1 --prefs :memory: 2>&1 >/dev/null";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

TEST(StartupLibraries, TheFirstFrameOpensNeitherTheNetworkNorAMixerLibrary) {
  const std::string report = LoaderReportOfFirstFrame();
  ASSERT_NE(report.find("file=libSDL2-2.0.so"), std::string::npos) << "the loader's report was read:\n" << report;
  EXPECT_EQ(report.find("file=libcurl"), std::string::npos) << "libcurl is opened on the first request";
  EXPECT_EQ(report.find("file=libSDL2_mixer"), std::string::npos) << "the game mixes its own sounds";
}

}  // namespace
#endif
