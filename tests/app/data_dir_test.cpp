#include "app/data_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/platform/temp_dir.h"

namespace {
namespace fs = std::filesystem;

// An install tree <root>/bin and <root>/share/blockpuzzle/data, with the data folders the case asks for.
struct Layout {
  bool beside;      // <root>/bin/data holds the data
  bool installed;   // <root>/share/blockpuzzle/data holds the data
  bool emptyBeside; // <root>/bin/data exists but holds no data
  const char* expect;  // the folder found, relative to the root; nullptr for none
};

void PutData(const fs::path& dir) {
  fs::create_directories(dir);
  std::ofstream(dir / "shapes.json") << "{}";
}

TEST(DataDir, FoundBesideTheProgramFirstThenInTheInstalledDataFolder) {
  const Layout cases[] = {
      {true, false, false, "bin/data"},
      {false, true, false, "share/blockpuzzle/data"},
      {true, true, false, "bin/data"},
      {false, true, true, "share/blockpuzzle/data"},  // a stray folder named data does not hide the real one
      {false, false, true, nullptr},
      {false, false, false, nullptr},
  };
  for (const Layout& c : cases) {
    Engine::Testing::TempDir root;
    const fs::path bin = fs::path(root.Path()) / "bin";
    fs::create_directories(bin);
    if (c.beside) PutData(bin / "data");
    if (c.emptyBeside) fs::create_directories(bin / "data");
    if (c.installed) PutData(fs::path(root.Path()) / "share/blockpuzzle/data");

    const auto found = App::FindDataDir(bin.string() + "/");
    SCOPED_TRACE(testing::Message() << "beside " << c.beside << ", installed " << c.installed << ", empty beside "
                                    << c.emptyBeside);
    if (c.expect) {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, root.Path() + "/" + c.expect);
    } else {
      EXPECT_FALSE(found.has_value());
    }
  }
}

TEST(DataDir, TheMessageForMissingDataNamesEveryFolderTried) {
  const std::string message = App::MissingDataDirMessage("/opt/bp/bin/");
  EXPECT_NE(message.find("/opt/bp/bin/data"), std::string::npos) << message;
  EXPECT_NE(message.find("/opt/bp/share/blockpuzzle/data"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
}

TEST(DataDir, ProgramDirIsTheFolderOfTheRunningBinary) {
  const fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(App::ProgramDir(), self.parent_path().string() + "/");
}

}  // namespace
