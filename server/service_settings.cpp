/*
 * Builds the service's settings in layers: the struct's defaults, then an optional JSON file, then
 * environment variables, each layer overwriting what the one before it set. Load runs them in that
 * order on one object, fills in a database path if none was named, and checks the merged result
 * last. So an out-of-range port in the file passes if the environment replaces it. Problems found
 * on the way are thrown as SettingsError, and no half-filled object is returned.
 */
#include "server/service_settings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Project::Service {
namespace {

std::string ReadSecretFile(const std::string& path, const char* what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SettingsError(std::string("cannot read the ") + what + " file " + path);
  std::stringstream text;
  text << in.rdbuf();
  // Text files usually end in a line break, which would otherwise become part of the secret:
  // "abc\r\n" gives "abc". Spaces and tabs stay, and an empty file gives an empty string.
  std::string secret = text.str();
  while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r')) secret.pop_back();
  return secret;
}

// Overwrites only the settings whose keys are in the file. An unknown key is an error, so a
// misspelt name cannot leave a default silently in force.
void ReadFile(ServiceSettings& settings, const std::string& path) {
  std::ifstream in(path);
  if (!in) throw SettingsError("cannot read the settings file " + path);
  // With exceptions turned off, malformed text gives a discarded value, which is not an object, so
  // broken JSON and a top-level array end in the same error.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) throw SettingsError("the settings file " + path + " is not a JSON object");
  try {
    // The library hands out keys in sorted order, not file order: "token" is applied before
    // "tokenFile", so the secret file wins when both are given.
    for (const auto& [key, value] : json.items()) {
      if (key == "listen") settings.listenAddress = value.get<std::string>();
      else if (key == "port") settings.port = value.get<int>();
      else if (key == "token") settings.token = value.get<std::string>();
      else if (key == "tokenFile") settings.token = ReadSecretFile(value.get<std::string>(), "token");
      else if (key == "database") settings.database = value.get<std::string>();
      else if (key == "maxAvatar") settings.maxAvatar = value.get<int>();
      else if (key == "maxRows") settings.maxRows = value.get<int>();
      else if (key == "maxBodyBytes") settings.maxBodyBytes = value.get<std::size_t>();
      else if (key == "writeBurst") settings.writeBurst = value.get<double>();
      else if (key == "writesPerSecond") settings.writesPerSecond = value.get<double>();
      else if (key == "createBurst") settings.createBurst = value.get<double>();
      else if (key == "createsPerSecond") settings.createsPerSecond = value.get<double>();
      else if (key == "playerWriteBurst") settings.playerWriteBurst = value.get<double>();
      else if (key == "playerWritesPerSecond") settings.playerWritesPerSecond = value.get<double>();
      else if (key == "maxPointsPerSecond") settings.maxPointsPerSecond = value.get<double>();
      else if (key == "maxCreateScore") settings.maxCreateScore = value.get<std::int64_t>();
      else if (key == "legacyClaims") settings.legacyClaims = value.get<bool>();
      else if (key == "trustedProxy") settings.trustedProxy = value.get<std::string>();
      else if (key == "threads") settings.threads = value.get<int>();
      else if (key == "writeThreads") settings.writeThreads = value.get<int>();
      else if (key == "poolSize") settings.poolSize = value.get<int>();
      else if (key == "maxHeaderBytes") settings.maxHeaderBytes = value.get<std::size_t>();
      else if (key == "maxConnections") settings.maxConnections = value.get<int>();
      else if (key == "connectionsPerAddress") settings.connectionsPerAddress = value.get<int>();
      else if (key == "requestSeconds") settings.requestSeconds = value.get<double>();
      else if (key == "idleSeconds") settings.idleSeconds = value.get<double>();
      else throw SettingsError("unknown setting \"" + key + "\" in " + path);
    }
  } catch (const nlohmann::json::exception&) {
    // Only the library's own exceptions end here; the SettingsError for an unknown key or an
    // unreadable secret file passes through with its own text.
    throw SettingsError("a setting in " + path + " has the wrong type");
  }
}

// stoi stops at the first character it cannot use, so the count it used must match the whole
// length: "80x" uses 2 of 3 characters and is refused. Text without a number, or one too large for
// an int, makes stoi throw, and the empty catch leads to the same error.
int IntFromEnv(const char* name, const char* text) {
  try {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == std::string(text).size()) return value;
  } catch (const std::exception&) {
  }
  throw SettingsError(std::string(name) + " is not a whole number");
}

// A null from getEnv leaves a setting alone, but a variable set to empty text still overwrites it;
// for the database that leads to the default path in Load.
void ReadEnvironment(ServiceSettings& settings, const std::function<const char*(const char*)>& getEnv) {
  if (const char* v = getEnv("BLOCKPUZZLE_LEADERBOARD_LISTEN")) settings.listenAddress = v;
  if (const char* v = getEnv("BLOCKPUZZLE_LEADERBOARD_PORT"))
    settings.port = IntFromEnv("BLOCKPUZZLE_LEADERBOARD_PORT", v);
  if (const char* v = getEnv("BLOCKPUZZLE_LEADERBOARD_TOKEN_FILE")) settings.token = ReadSecretFile(v, "token");
  // Applied after the token file, so here the direct token wins, the reverse of the settings file.
  // The token file is still read, and an unreadable one stops the load.
  if (const char* v = getEnv("BLOCKPUZZLE_LEADERBOARD_TOKEN")) settings.token = v;
  if (const char* v = getEnv("BLOCKPUZZLE_LEADERBOARD_DATABASE")) settings.database = v;
}

void Check(const ServiceSettings& s, bool needsToken) {
  if (needsToken && s.token.empty())
    throw SettingsError(
        "no token: set BLOCKPUZZLE_LEADERBOARD_TOKEN or BLOCKPUZZLE_LEADERBOARD_TOKEN_FILE, or \"token\" or "
        "\"tokenFile\" in the settings file");
  if (s.port < 0 || s.port > 65535) throw SettingsError("the port must be 0 to 65535");
  if (s.maxAvatar < 0) throw SettingsError("maxAvatar must be 0 or more");
  if (s.maxRows < 1) throw SettingsError("maxRows must be 1 or more");
  if (s.maxBodyBytes < 64) throw SettingsError("maxBodyBytes must be 64 or more");
  if (s.writeBurst < 0 || s.writesPerSecond < 0 || s.createBurst < 0 || s.createsPerSecond < 0 ||
      s.playerWriteBurst < 0 || s.playerWritesPerSecond < 0)
    throw SettingsError("the write rate settings must not be negative");
  if (s.maxPointsPerSecond < 0) throw SettingsError("maxPointsPerSecond must not be negative (0 turns the bound off)");
  if (s.maxCreateScore < -1) throw SettingsError("maxCreateScore must be -1 (no bound) or more");
  if (s.threads < 1 || s.writeThreads < 1 || s.poolSize < 1)
    throw SettingsError("threads, writeThreads and poolSize must be 1 or more");
  if (s.maxHeaderBytes < 256) throw SettingsError("maxHeaderBytes must be 256 or more");
  if (s.maxConnections < 1 || s.connectionsPerAddress < 1)
    throw SettingsError("maxConnections and connectionsPerAddress must be 1 or more");
  // Written as negated comparisons so that a NaN, which compares false with everything, is refused
  // along with zero and negative values.
  if (!(s.requestSeconds > 0) || !(s.idleSeconds > 0))
    throw SettingsError("requestSeconds and idleSeconds must be more than 0");
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::string& configPath,
                                      const std::function<const char*(const char*)>& getEnv, bool needsToken) {
  ServiceSettings settings;
  if (!configPath.empty()) ReadFile(settings, configPath);
  ReadEnvironment(settings, getEnv);
  if (settings.database.empty()) settings.database = DefaultDatabase(getEnv);
  Check(settings, needsToken);
  return settings;
}

// rfind from position 0 can match only at the start, so each call is a prefix test.
// "postgresql:host=db" matches the third; text matching none of them is taken as an SQLite path.
bool ServiceSettings::UsesPostgres() const {
  return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0 ||
         database.rfind("postgresql:", 0) == 0;
}

// An empty variable counts as unset. With only HOME=/home/u the result is
// /home/u/.local/share/blockpuzzle/leaderboard.db; with neither variable it is relative to the
// working directory. No folder is created here.
std::string ServiceSettings::DefaultDatabase(const std::function<const char*(const char*)>& getEnv) {
  if (const char* data = getEnv("XDG_DATA_HOME"); data && *data)
    return std::string(data) + "/blockpuzzle/leaderboard.db";
  if (const char* home = getEnv("HOME"); home && *home)
    return std::string(home) + "/.local/share/blockpuzzle/leaderboard.db";
  return "leaderboard.db";
}

}  // namespace Project::Service
