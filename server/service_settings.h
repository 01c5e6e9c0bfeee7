#pragma once
// ServiceSettings: how the leaderboard service runs, read from an optional JSON file and then from the
// environment (which wins). Secrets come only from there, never from the command line, which every user
// of the machine can read.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace Project::Service {

/// A setting that is missing or wrong; the message names it (never a secret's value).
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ServiceSettings {
  std::string listenAddress = "127.0.0.1";  ///< address to listen on
  int port = 8407;                          ///< port to listen on (0: any free port)
  std::string token;                        ///< the access token every request must carry
  std::string database;                     ///< SQLite file path, or a PostgreSQL connection string
  int maxAvatar = 11;                       ///< highest avatar number
  int maxRows = 100;                        ///< most rows a query answers, whatever "num" asks
  std::size_t maxBodyBytes = 4096;          ///< largest request body
  double writeBurst = 30;                   ///< writes a client may send at once (0: no limit)
  double writesPerSecond = 2;               ///< writes a client may send a second after the burst
  double createBurst = 5;                   ///< creates a client address may send at once (0: no limit)
  double createsPerSecond = 0.05;           ///< creates an address may send a second after the burst
  double playerWriteBurst = 20;             ///< updates one player may take at once (0: no limit)
  double playerWritesPerSecond = 1;         ///< updates one player may take a second after the burst
  double maxPointsPerSecond = 1000;         ///< fastest rise of a best score over its last raise (0: no bound)
  std::int64_t maxCreateScore = 1000000;    ///< highest first score of a create (-1: no bound)
  bool legacyClaims = true;                 ///< a player from before secrets claims one on its first update
  std::string trustedProxy;                 ///< a reverse proxy whose X-Forwarded-For names the client
  int threads = 16;                         ///< request threads
  int writeThreads = 128;                   ///< threads for writes waiting on the disk (one per write in flight)
  int poolSize = 32;                        ///< PostgreSQL connections (writes wait on no shared row, so more share a flush)
  std::size_t maxHeaderBytes = 8192;        ///< largest request line and headers together
  int maxConnections = 4096;                ///< open connections in all
  int connectionsPerAddress = 512;          ///< open connections from one client address
  double requestSeconds = 10;               ///< longest time for a request to arrive (and its answer to go)
  double idleSeconds = 10;                  ///< longest wait of a kept-alive connection for its next request

  /// Reads the file at configPath (none when empty) and then the environment through getEnv;
  /// throws SettingsError. needsToken false (the operator's commands) lets the token be missing.
  static ServiceSettings Load(const std::string& configPath,
                              const std::function<const char*(const char*)>& getEnv, bool needsToken = true);
  /// True when database names a PostgreSQL server rather than an SQLite file.
  bool UsesPostgres() const;
  /// The default SQLite file: leaderboard.db in the user's data folder.
  static std::string DefaultDatabase(const std::function<const char*(const char*)>& getEnv);
};

}  // namespace Project::Service
