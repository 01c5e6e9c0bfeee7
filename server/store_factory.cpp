/*
 * Picks the store that the settings name, PostgreSQL or SQLite, and gives the log a text for it.
 */
#include "server/store_factory.h"

#include <filesystem>

#include "server/postgres_store.h"
#include "server/sqlite_store.h"

namespace Project::Service {

std::unique_ptr<LeaderboardStore> StoreFactory::Open(const ServiceSettings& settings) {
  if (settings.UsesPostgres()) return std::make_unique<PostgresStore>(settings.database, settings.poolSize);
  // For "data/scores.db" this is "data"; a bare "scores.db" has an empty parent, so no folder is
  // made.
  const std::filesystem::path folder = std::filesystem::path(settings.database).parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);  // the open reports what is wrong
  return std::make_unique<SqliteStore>(settings.database);
}

std::string StoreFactory::Describe(const ServiceSettings& settings) {
  return settings.UsesPostgres() ? "PostgreSQL" : "SQLite file " + settings.database;
}

}  // namespace Project::Service
