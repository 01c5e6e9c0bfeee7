// Every test reads the shipped data from the source tree, as the program does: tests that build a bare
// runtime without the game fixture find the same files.
#include <gtest/gtest.h>

#include "engine/platform/resources.h"

namespace {

class DataDirEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { Engine::Resources::SetDataDir(BP_DATA_DIR); }
};

[[maybe_unused]] ::testing::Environment* const kDataDir = ::testing::AddGlobalTestEnvironment(new DataDirEnvironment);

}  // namespace
