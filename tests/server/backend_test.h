#pragma once
// The base of the tests that run on each database back end: PostgreSQL is skipped where no test server
// is named, and every test gets a fresh database with the test settings pointing at it.
#include <gtest/gtest.h>

#include <memory>

#include "server/service_settings.h"
#include "tests/server/service_harness.h"

namespace ServiceTesting {

class BackendTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  /// TestSettings with this test's database.
  Project::Service::ServiceSettings Settings() const;

  std::unique_ptr<TestDatabase> database_;
};

}  // namespace ServiceTesting
