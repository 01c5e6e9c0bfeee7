#include "engine/platform/application.h"

#include <SDL_hints.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/core/log.h"

#ifndef BP_VERSION
#define BP_VERSION "0.0.0"
#endif

extern char** environ;

namespace Engine {
namespace {
// The quit request lives outside AppState because the signal handler sets it: lock-free atomics with
// constant initialisation are safe to touch there.
std::atomic<bool> g_quitAsked{false};
std::atomic<int> g_quitSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

void OnQuitSignal(int sig) {
  if (g_quitSignal.exchange(sig) != 0) {
    // Asked twice: whatever is holding the shutdown up, the user means it.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  g_quitAsked.store(true);
}

struct AppState {
  std::string lastUrl;
  bool opensExternally = false;
  std::optional<std::string> language;
  std::optional<bool> online;
  std::function<void(Application::Notice, bool)> handler;
};
AppState& State() {
  static AppState state;
  return state;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Only addresses a browser or mail program should get; "file:" or "javascript:" could run or reveal things.
bool HasAllowedScheme(const std::string& url) {
  const std::string lower = Lower(url.substr(0, 8));
  return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
}

bool HasControlCharacter(const std::string& url) {
  return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Looks the program up on PATH here, so the forked child only needs execve.
std::optional<std::string> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// Starts the opener with the address as one argument, never through a shell. The child forks again and
// exits at once so the opener is not left as our zombie; its stdin and stdout go to /dev/null because the
// automation driver speaks on our stdout. Between fork and exec only async-signal-safe calls are made.
void Launch(const std::string& url) {
  const std::optional<std::string> opener = FindOnPath("xdg-open");
  if (!opener) {
    LogError("application: xdg-open not found; cannot open " + url);
    return;
  }
  std::vector<char*> argv = {const_cast<char*>(opener->c_str()), const_cast<char*>(url.c_str()), nullptr};
  const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t child = fork();
  if (child == 0) {
    if (fork() == 0) {
      if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
      }
      execve(argv[0], argv.data(), environ);
    }
    _exit(0);
  }
  if (devNull >= 0) close(devNull);
  if (child < 0) {
    LogError("application: could not start xdg-open for " + url);
    return;
  }
  int status = 0;
  waitpid(child, &status, 0);
}

// The language part of a POSIX locale name: "pt_BR.UTF-8@euro" -> "pt"; "C" and "POSIX" say nothing.
std::optional<std::string> LanguageOfLocale(const std::string& locale) {
  const std::string code = Lower(locale.substr(0, locale.find_first_of("_.@-")));
  const bool letters = std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
  if (code.size() < 2 || code.size() > 3 || !letters) return std::nullopt;
  return code;
}
}  // namespace

void Application::OpenURL(const std::string& url) {
  if (!HasAllowedScheme(url) || HasControlCharacter(url)) {
    LogError("application: refused to open \"" + url +
             "\" (only http, https and mailto addresses are opened)");
    return;
  }
  AppState& s = State();
  s.lastUrl = url;
  Log::Info("application: open URL " + url);
  if (s.opensExternally && HasDisplay()) Launch(url);
}

const std::string& Application::LastOpenedURL() { return State().lastUrl; }

void Application::SetOpensExternally(bool enabled) { State().opensExternally = enabled; }

void Application::Quit() { g_quitAsked.store(true); }

bool Application::QuitRequested() { return g_quitAsked.load(); }

void Application::ClearQuitRequest() {
  g_quitAsked.store(false);
  g_quitSignal.store(0);
}

void Application::InstallSignalHandlers() {
  // SDL's own handlers only queue a quit event, which a headless run or a blocked read never sees.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (int sig : {SIGINT, SIGTERM}) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;  // nohup, a script's background job
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked poll or read returns, and its loop sees the request
    sigaction(sig, &action, nullptr);
  }
}

int Application::QuitSignal() { return g_quitSignal.load(); }

std::string Application::SystemLanguage() {
  if (State().language) return *State().language;
  // The first variable that is set decides: the first entry of LANGUAGE's list of preferences, then the
  // variables in the order the C library uses for messages.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string first(value);
    first = first.substr(0, first.find(':'));
    if (first.empty()) continue;
    return LanguageOfLocale(first).value_or("en");
  }
  return "en";
}

void Application::SetSystemLanguageOverride(std::optional<std::string> code) {
  State().language = std::move(code);
}

std::string Application::Version() { return BP_VERSION; }

bool Application::IsOnline() { return State().online.value_or(true); }

void Application::SetOnlineOverride(std::optional<bool> online) { State().online = online; }

void Application::SetNoticeHandler(std::function<void(Notice, bool)> handler) {
  State().handler = std::move(handler);
}

void Application::Notify(Notice kind, bool value) {
  // A copy, so a handler that replaces itself while running stays alive until it returns.
  const auto handler = State().handler;
  if (handler) handler(kind, value);
}

}  // namespace Engine
