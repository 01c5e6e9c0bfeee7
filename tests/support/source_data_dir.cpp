// Tests and benchmarks read the shipped data straight from the source tree, so they need no install and
// run from any folder. Set before main, so every test and benchmark sees it.
#include "engine/platform/resources.h"

#ifndef BP_SOURCE_DATA_DIR
#error "BP_SOURCE_DATA_DIR (the source tree's data folder) comes from CMakeLists.txt"
#endif

namespace {
const bool kSourceDataDirSet = (Engine::Resources::SetDataDir(BP_SOURCE_DATA_DIR), true);
}  // namespace
