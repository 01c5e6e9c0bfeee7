/*
 * Prepares one database per test for the back end in the test parameter, and hands out settings
 * that name it.
 */
#include "tests/server/backend_test.h"

namespace ServiceTesting {

void BackendTest::SetUp() {
  // Skipping returns here with database_ still null, so Settings must not be called.
  if (GetParam() == Backend::Postgres && !PostgresTestDatabase::Configured())
    GTEST_SKIP() << PostgresTestDatabase::kEnvironment << " names no test server (ctest's fixture sets it)";
  database_ = std::make_unique<TestDatabase>(GetParam());
}

Project::Service::ServiceSettings BackendTest::Settings() const {
  Project::Service::ServiceSettings settings = TestSettings();
  settings.database = database_->Setting();
  return settings;
}

}  // namespace ServiceTesting
