/*
 * Runs Resources against a temporary data directory to check which file a name resolves to and
 * which names are refused. Put writes each file with its own name as text, so the text LoadText
 * returns shows which candidate won. Exists and DataPath must agree with it for the same name.
 */
#include "engine/platform/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "tests/engine/platform/temp_dir.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before SetDataDir replaces it, because the directory outlives the test and TearDown has
    // to put it back.
    saved_ = Resources::DataDir();
    Resources::SetDataDir(dir_.Path());
    Log::Clear();
    Log::SetEchoToStderr(false);
  }
  void TearDown() override {
    Resources::SetDataDir(saved_);
    Log::SetEchoToStderr(true);
  }
  void Put(const std::string& name) {
    // An ofstream does not create folders, so "art/board.svg" needs "art" made first.
    fs::create_directories(fs::path(dir_.File(name)).parent_path());
    std::ofstream(dir_.File(name)) << name;  // each file holds its own name
  }

  Testing::TempDir dir_;
  std::string saved_;
};

struct LookupCase {
  const char* name;
  std::vector<std::string> files;
  std::optional<std::string> found;  // which file's text comes back
};

TEST_F(ResourcesTest, FindsTheNameThenXmlJsonAndTextInThatOrder) {
  const std::vector<LookupCase> cases = {
      {"a", {"a", "a.xml"}, "a"},
      {"b", {"b.txt", "b.json", "b.xml"}, "b.xml"},
      {"c", {"c.txt", "c.json"}, "c.json"},
      {"d", {"d.txt"}, "d.txt"},
      {"strings-en", {"strings-en.xml"}, "strings-en.xml"},
      {"art/board.svg", {"art/board.svg"}, "art/board.svg"},
      {"f", {"f/inner", "f.xml"}, "f.xml"},  // a folder named f is not a text file
      {"missing", {"missing-not.xml"}, std::nullopt},
  };
  // Files from earlier cases stay in the directory, so each case needs a name of its own.
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& file : c.files) Put(file);
    EXPECT_EQ(Resources::LoadText(c.name), c.found);
    EXPECT_EQ(Resources::Exists(c.name), c.found.has_value());
    // With nothing found, the path is the bare name in the data directory, as for "missing".
    EXPECT_EQ(Resources::DataPath(c.name), dir_.File(c.found.value_or(c.name)));
  }
  EXPECT_TRUE(Log::Lines().empty());  // a missing resource is an answer, not an error
}

TEST_F(ResourcesTest, RefusesNamesThatCouldLeaveTheDataDirectory) {
  Put("inside.xml");
  // The length 11 keeps the NUL and ".xml"; without it the string would end at "inside", which
  // matches inside.xml.
  const std::vector<std::string> names = {"", "../inside", "art/../../etc/passwd", "..", "/etc/passwd",
                                          "art\\board", std::string("inside\0.xml", 11)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Log::Clear();
    EXPECT_EQ(Resources::LoadText(name), std::nullopt);
    EXPECT_FALSE(Resources::Exists(name));
    EXPECT_EQ(Resources::DataPath(name), "");
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_NE(Log::Lines().back().find("refused resource name"), std::string::npos);
  }
}

}  // namespace
}  // namespace Engine
