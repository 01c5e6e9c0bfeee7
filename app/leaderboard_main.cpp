// blockpuzzle-leaderboard: the leaderboard service. Settings come from a JSON file (--config FILE or
// BLOCKPUZZLE_LEADERBOARD_CONFIG) and the environment; SIGTERM or SIGINT stops it cleanly: no new
// connections, the requests in progress answered, the database closed, exit code 0.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "server/admin_command.h"
#include "server/leaderboard_service.h"
#include "server/service_log.h"
#include "server/service_settings.h"
#include "server/store_factory.h"

namespace {

using namespace Project::Service;

constexpr const char* kUsage =
    "usage: blockpuzzle-leaderboard [--config FILE]\n"
    "       blockpuzzle-leaderboard [--config FILE] admin COMMAND ...   (admin --help lists the commands)\n"
    "Settings (the environment overrides the file):\n"
    "  BLOCKPUZZLE_LEADERBOARD_CONFIG      the JSON settings file, if --config is not given\n"
    "  BLOCKPUZZLE_LEADERBOARD_TOKEN       the access token (or BLOCKPUZZLE_LEADERBOARD_TOKEN_FILE: a file holding "
    "it)\n"
    "  BLOCKPUZZLE_LEADERBOARD_DATABASE    an SQLite file, or a PostgreSQL connection string (postgresql://...)\n"
    "  BLOCKPUZZLE_LEADERBOARD_LISTEN      the address to listen on (127.0.0.1)\n"
    "  BLOCKPUZZLE_LEADERBOARD_PORT        the port (8407; 0 picks a free one)\n"
    "The token is never taken from the command line, which other users of the machine can read.\n";

// The config path from the arguments, or none when the arguments are wrong (then the exit code is set).
bool ReadArguments(int argc, char** argv, std::string& config, int& exitCode, bool& isAdmin,
                   std::vector<std::string>& admin) {
  if (const char* fromEnv = std::getenv("BLOCKPUZZLE_LEADERBOARD_CONFIG")) config = fromEnv;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      exitCode = 0;
      return false;
    }
    if (arg == "--config" && i + 1 < argc) {
      config = argv[++i];
      continue;
    }
    if (arg == "admin") {
      admin.assign(argv + i + 1, argv + argc);
      isAdmin = true;
      return true;
    }
    if (arg.rfind("--token", 0) == 0)
      std::fputs("blockpuzzle-leaderboard: the token is read from BLOCKPUZZLE_LEADERBOARD_TOKEN(_FILE) or the settings "
                 "file, never from the command line\n", stderr);
    else
      std::fprintf(stderr, "blockpuzzle-leaderboard: unknown argument (see --help)\n");
    exitCode = 2;
    return false;
  }
  return true;
}

// The operator's command on the service's database; the token is not needed for it.
int RunAdmin(const std::string& config, const std::vector<std::string>& arguments) {
  if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
    std::fputs(AdminCommand::Usage(), stdout);
    return 0;
  }
  try {
    const ServiceSettings settings =
        ServiceSettings::Load(config, [](const char* name) { return std::getenv(name); }, false);
    std::unique_ptr<LeaderboardStore> store = StoreFactory::Open(settings);
    const AdminCommand::Outcome outcome = AdminCommand::Run(arguments, *store);
    std::fputs(outcome.out.c_str(), stdout);
    std::fputs(outcome.error.c_str(), stderr);
    return outcome.exitCode;
  } catch (const SettingsError& error) {
    std::fprintf(stderr, "blockpuzzle-leaderboard admin: settings: %s\n", error.what());
  } catch (const StoreError& error) {
    std::fprintf(stderr, "blockpuzzle-leaderboard admin: database: %s\n", error.what());
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string config;
  int exitCode = 0;
  bool isAdmin = false;
  std::vector<std::string> admin;
  if (!ReadArguments(argc, argv, config, exitCode, isAdmin, admin)) return exitCode;
  if (isAdmin) return RunAdmin(config, admin);

  // The stop signals are taken by sigwait below, so every thread started from here on blocks them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);  // a client that hangs up is an error on its socket, not the end of the service

  ServiceLog& log = ServiceLog::Instance();
  try {
    const ServiceSettings settings = ServiceSettings::Load(config, [](const char* name) { return std::getenv(name); });
    std::unique_ptr<LeaderboardStore> store = StoreFactory::Open(settings);
    LeaderboardService service(settings, *store);
    if (service.Bind() < 0) {
      log.Line("cannot listen on " + settings.listenAddress + ":" + std::to_string(settings.port));
      return 1;
    }
    service.Start();
    log.Line("listening on " + settings.listenAddress + ":" + std::to_string(service.Port()) + " with the " +
             StoreFactory::Describe(settings));
    int signal = 0;
    sigwait(&stopSignals, &signal);
    log.Line(std::string("stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
    service.Stop();
    store.reset();
    log.Line("stopped");
    return 0;
  } catch (const SettingsError& error) {
    log.Line(std::string("settings: ") + error.what());
  } catch (const StoreError& error) {
    log.Line(std::string("database: ") + error.what());
  }
  return 1;
}
