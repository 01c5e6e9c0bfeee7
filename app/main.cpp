// blockpuzzle: the game. Opens a window, or runs headless for tests and tools (see --help).
#include <SDL.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "app/data_dir.h"
#include "engine/audio/audio_output.h"
#include "engine/automation/automation_driver.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/application.h"
#include "engine/platform/line_reader.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/render/frame_loop.h"
#include "engine/render/renderer.h"
#include "game/foundation/game_record_store.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/tutorial/tutorials_seen.h"
#include "scenes/game_config.h"
#include "scenes/game_runtime.h"
#include "scenes/scene_catalog.h"
#include "services/analytics/local_analytics.h"

namespace {

struct Options {
  bool headless = false;
  bool automation = false;
  bool log = false;
  bool dev = false;
  bool tutorialsSeen = false;
  std::optional<long> frames;
  std::string screenshot;
  std::string prefsPath;
  std::string analyticsPath;
  std::string scene;
  std::optional<unsigned long long> seed;
  std::optional<double> adFill;
  std::string leaderboard;
};

const char* kUsage =
    "usage: blockpuzzle [options]\n"
    "  --headless          run without a window (no display needed)\n"
    "  --frames N          run N frames of 1/60 s, then exit (headless)\n"
    "  --screenshot FILE   write the last frame as a 1080 x 1920 PNG, then exit (headless)\n"
    "  --automation        read JSON commands on stdin, answer on stdout (headless; see docs/automation.md)\n"
    "  --seed N            seed the random source, so a run replays exactly\n"
    "  --prefs PATH        use this preference store instead of the one in the user's data folder\n"
    "  --analytics PATH    append analytics events here instead of beside the preference store\n"
    "  --scene NAME        start in this scene\n"
    "  --mode NAME         play in this mode: CLASSIC, TIMED, BLAST, ADVANCE or CHALLENGE (development)\n"
    "  --date YYYY-MM-DD   choose the seasonal theme for that day instead of today (development)\n"
    "  --ad-fill RATE      the local ad network fills this share (0 to 1) of advert requests\n"
    "  --leaderboard BASE  the leaderboard service at BASE (http://host:port), in place of the settings' one\n"
    "  --log               keep logging on (to stderr)\n"
    "  --dev               development shortcuts: Space held adds points, P sets 100 coins\n"
    "  --tutorials-seen    mark every tutorial and help as already seen in the store (development)\n"
    "  --help, --version\n";

bool ParseNumber(const char* text, unsigned long long& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(text, &end, 10);
  return errno == 0 && end && *end == '\0' && text[0] != '-' && text[0] != '\0';
}

// Returns an exit code when the program should stop right away.
std::optional<int> Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "blockpuzzle: %s needs %s\n%s", a.c_str(), what, kUsage);
        return nullptr;
      }
      return argv[++i];
    };
    unsigned long long n = 0;
    if (a == "--help" || a == "-h") {
      std::printf("%s", kUsage);
      return 0;
    } else if (a == "--version") {
      std::printf("blockpuzzle %s\n", Engine::Application::Version().c_str());
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--automation") {
      o.automation = o.headless = true;
    } else if (a == "--log") {
      o.log = true;
    } else if (a == "--dev") {
      o.dev = true;
    } else if (a == "--tutorials-seen") {
      o.tutorialsSeen = true;
    } else if (a == "--frames" || a == "--seed") {
      const char* v = value("a number");
      if (!v) return 2;
      if (!ParseNumber(v, n) || (a == "--frames" && n > static_cast<unsigned long long>(LONG_MAX))) {
        std::fprintf(stderr, "blockpuzzle: %s needs a whole number, not '%s'\n", a.c_str(), v);
        return 2;
      }
      if (a == "--frames") o.frames = static_cast<long>(n); else o.seed = n;
    } else if (a == "--screenshot" || a == "--prefs" || a == "--scene" || a == "--analytics") {
      const char* v = value("a value");
      if (!v) return 2;
      // An empty value would quietly mean the default: the player's own store, no picture, the first scene.
      if (*v == '\0') {
        std::fprintf(stderr, "blockpuzzle: %s needs a value, not an empty text\n", a.c_str());
        return 2;
      }
      (a == "--screenshot" ? o.screenshot : a == "--prefs" ? o.prefsPath : a == "--analytics" ? o.analyticsPath : o.scene) = v;
    } else if (a == "--ad-fill") {
      const char* v = value("a number from 0 to 1");
      if (!v) return 2;
      char* end = nullptr;
      const double rate = std::strtod(v, &end);
      if (end == v || *end != '\0' || !(rate >= 0 && rate <= 1)) {
        std::fprintf(stderr, "blockpuzzle: --ad-fill needs a number from 0 to 1, not '%s'\n", v);
        return 2;
      }
      o.adFill = rate;
    } else if (a == "--leaderboard") {
      const char* v = value("an address like http://127.0.0.1:8407");
      if (!v) return 2;
      if (!Project::Game::LeaderboardSettings::IsValidBase(v)) {
        std::fprintf(stderr, "blockpuzzle: --leaderboard needs http://HOST[:PORT] or https://HOST[:PORT], not '%s'\n", v);
        return 2;
      }
      o.leaderboard = v;
    } else if (a == "--date") {
      // A development and test shortcut: the theme is chosen once per run, so a season is tried by its day.
      const char* v = value("a day as YYYY-MM-DD");
      std::string problem;
      if (!v) return 2;
      if (!Scenes::SetRunDate(v, problem)) {
        std::fprintf(stderr, "blockpuzzle: %s\n", problem.c_str());
        return 2;
      }
    } else if (a == "--mode") {
      // A development and test shortcut: the session starts in that mode without the mode screen.
      const char* v = value("a mode name");
      std::string problem;
      if (!v) return 2;
      if (!Scenes::SetStartMode(v, problem)) {
        std::fprintf(stderr, "blockpuzzle: %s\n", problem.c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr, "blockpuzzle: unknown option '%s'\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  // Both run a counted number of fixed frames, which only the headless loop does.
  if (!o.screenshot.empty() || o.frames) o.headless = true;
  return std::nullopt;
}

int NoDisplay() {
  std::fprintf(stderr, "blockpuzzle: no display found; to run without a window use --headless (with --frames N, --screenshot FILE or --automation)\n");
  return 1;
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// SDL falls back to an invisible video driver when the display named cannot be reached; a window there
// would run for ever unseen. One chosen on purpose (SDL_VIDEODRIVER) is the user's business.
bool WindowIsVisible() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen && *chosen) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

int RunHeadless(Engine::Runtime& rt, Engine::Renderer& renderer, const Options& o) {
  long frames = o.frames.value_or(o.screenshot.empty() ? 0 : 90);
  for (long i = 0; i < frames && !Engine::Application::QuitRequested(); ++i) rt.StepFrames(1);
  if (o.screenshot.empty()) return 0;
  // A run stopped early has no finished frame to show, and must not pass for one that wrote it.
  if (Engine::Application::QuitRequested()) {
    std::fprintf(stderr, "blockpuzzle: stopped before the screenshot; %s not written\n", o.screenshot.c_str());
    return 1;
  }
  if (!renderer.SaveScreenshot(o.screenshot)) {
    std::fprintf(stderr, "blockpuzzle: could not write %s\n", o.screenshot.c_str());
    return 1;
  }
  return 0;
}

// The shutdown's steps, timed from the quit on: a step that holds the quit up for longer than a player
// would wait says so in the log, so a slow exit names its cause.
class QuitSteps {
 public:
  static void Begin() { last_ = Clock::now(); }
  static void Done(const char* step) {
    if (!last_) return;
    const Clock::time_point now = Clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - *last_).count();
    if (ms >= kSlowMs) std::fprintf(stderr, "blockpuzzle: quitting: %s took %lld ms\n", step, static_cast<long long>(ms));
    last_ = now;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr long long kSlowMs = 100;
  static inline std::optional<Clock::time_point> last_;
};

// Logs the signal that asked for the quit, if one did; the shutdown's steps are timed from here.
void LogQuitSignal() {
  QuitSteps::Begin();
  const int sig = Engine::Application::QuitSignal();
  if (sig) Engine::Log::Info(std::string("quitting on ") + (sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : "a signal"));
}

// Each of these closes what it opened on every way out of main, early returns included, in reverse
// order of declaration: SDL ends last.
struct SdlSession {
  SdlSession() = default;
  ~SdlSession() {
    SDL_Quit();
    QuitSteps::Done("closing the window and SDL");
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

class PrefsSession {
 public:
  explicit PrefsSession(const std::string& path) {
    prefs_.Open(path);
    Project::Game::GameRecordStore(prefs_).Prepare();  // a store from before the game records gains their table
    Engine::Prefs::SetCurrent(&prefs_);
  }
  ~PrefsSession() {
    Engine::Prefs::SetCurrent(nullptr);
    QuitSteps::Done("the analytics' last events");
    prefs_.Close();
    QuitSteps::Done("closing the preference store");
  }
  PrefsSession(const PrefsSession&) = delete;
  PrefsSession& operator=(const PrefsSession&) = delete;

 private:
  Engine::Prefs prefs_;
};

// The analytics stand-in for the whole run; going out of scope writes every event still queued.
class AnalyticsSession {
 public:
  AnalyticsSession(const Options& o, const std::string& applicationName,
                   const Services::AnalyticsSettings& settings = Services::AnalyticsSettings::Load())
      : service_(settings, Path(o, applicationName, settings.fileName)) {
    Services::AnalyticsService::SetCurrent(&service_);
  }
  // Presses just before the quit are still reported: their checks answer at once (the store is still open).
  ~AnalyticsSession() {
    QuitSteps::Done("the game's objects and sound");
    service_.FinishPendingChecks(kQuitWait);
    Services::AnalyticsService::SetCurrent(nullptr);
  }
  AnalyticsSession(const AnalyticsSession&) = delete;
  AnalyticsSession& operator=(const AnalyticsSession&) = delete;

 private:
  static std::string Path(const Options& o, const std::string& applicationName, const std::string& fileName) {
    if (!o.analyticsPath.empty()) return o.analyticsPath;
    return Services::LocalAnalytics::PathBeside(o.prefsPath, Engine::Prefs::DefaultPath(applicationName), fileName);
  }
  static constexpr double kQuitWait = 0.5;  // seconds at most
  Services::LocalAnalytics service_;
};

// Hands the app's focus, pause and quit notices to the runtime while it lives.
class NoticeRoute {
 public:
  explicit NoticeRoute(Engine::Runtime& rt) {
    Engine::Application::SetNoticeHandler([&rt](Engine::Application::Notice kind, bool value) {
      switch (kind) {
        case Engine::Application::Notice::Focus: rt.BroadcastFocus(value); break;
        case Engine::Application::Notice::Pause: rt.BroadcastPause(value); break;
        case Engine::Application::Notice::Quit: rt.BroadcastQuit(); break;
      }
    });
  }
  ~NoticeRoute() { Engine::Application::SetNoticeHandler(nullptr); }
  NoticeRoute(const NoticeRoute&) = delete;
  NoticeRoute& operator=(const NoticeRoute&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (auto code = Parse(argc, argv, o)) return *code;
  const std::string programDir = App::ProgramDir();
  const std::optional<std::string> dataDir = App::FindDataDir(programDir);
  if (!dataDir) {
    std::fprintf(stderr, "blockpuzzle: %s\n", App::MissingDataDirMessage(programDir).c_str());
    return 1;
  }
  if (!o.headless && !HasDisplay()) return NoDisplay();
  if (o.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  Engine::Application::InstallSignalHandlers();  // before SDL starts, so SDL keeps out of it
  SdlSession sdl;

  Engine::Log::SetForcedOn(o.log);
  // The automation protocol owns stdout; log lines go to stderr only when asked for.
  Engine::Log::SetEchoToStderr(!o.automation || o.log);
  if (o.seed) Engine::Random::Seed(*o.seed);
  // Only a player's window opens links in a browser; tests and tools just record them.
  Engine::Application::SetOpensExternally(!o.headless);

  const Engine::EngineConfig config = Scenes::GameConfig(*dataDir);
  Project::Game::LeaderboardSettings::SetBaseOverride(o.leaderboard);

  PrefsSession prefs(o.prefsPath.empty() ? Engine::Prefs::DefaultPath(config.applicationName) : o.prefsPath);
  if (o.tutorialsSeen) Project::Game::TutorialsSeen::MarkAll(Engine::Prefs::Current());
  AnalyticsSession analytics(o, config.applicationName);  // outlives the runtime: events sent on quit are kept
  // Owns the event system, physics, sprites, keys and sound output; every scene is registered.
  Scenes::GameRuntime game(*dataDir);
  Engine::Runtime& rt = game.runtime();
  if (o.adFill) Scenes::SetAdFillRate(*o.adFill);  // the ad settings are read from the data folder
  Engine::Renderer renderer;
  if (!renderer.Init(o.headless ? Engine::RenderMode::Offscreen : Engine::RenderMode::Window, config)) {
    std::fprintf(stderr, "blockpuzzle: could not start the renderer: %s\n", SDL_GetError());
    return 1;
  }
  if (!o.headless && !WindowIsVisible()) return NoDisplay();
  renderer.Install(rt);
  rt.audio().Open(!o.headless);  // closed with the runtime, on every way out of main
  NoticeRoute notices(rt);

  Scenes::SetDevelopmentShortcuts(o.dev);
  const std::string first = o.scene.empty() ? Scenes::FirstScene() : o.scene;
  if (!rt.scenes().LoadSceneNow(first)) {
    std::fprintf(stderr, "blockpuzzle: no scene named '%s'\n", first.c_str());
    return 2;
  }

  int code = 0;
  if (o.automation) {
    Scenes::RegisterAutomation();
    Engine::AutomationDriver driver(rt, &renderer);
    Engine::LineReader input(STDIN_FILENO);
    code = driver.Run(input, std::cout);
    LogQuitSignal();
    rt.BroadcastQuit();
  } else if (o.headless) {
    code = RunHeadless(rt, renderer, o);
    LogQuitSignal();
    rt.BroadcastQuit();
  } else {
    Engine::FrameLoop(rt, renderer).Run();  // sends the quit notice itself
    LogQuitSignal();
  }
  return code;
}
