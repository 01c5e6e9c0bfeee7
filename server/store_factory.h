#pragma once
// StoreFactory: the store a service's settings ask for.
#include <memory>

#include "server/leaderboard_store.h"
#include "server/service_settings.h"

namespace Project::Service {

class StoreFactory {
 public:
  /// PostgreSQL for a connection string, else the SQLite file (its folder made if missing); throws StoreError.
  static std::unique_ptr<LeaderboardStore> Open(const ServiceSettings& settings);
  /// What the log may say about the database: its kind and, for SQLite, its path (never a connection string).
  static std::string Describe(const ServiceSettings& settings);
};

}  // namespace Project::Service
