#pragma once
// What the game asks of the app it runs in: open a web page, quit, the device language, the version,
// network reachability, and the focus/pause/quit notices that core hands on to every component.
#include <functional>
#include <optional>
#include <string>

namespace Engine {

class Application {
 public:
  /// The app-level notices; the bool says gained/lost focus, paused/resumed, quitting.
  enum class Notice { Focus, Pause, Quit };

  /// Opens an http, https or mailto address with the desktop's opener; other schemes are refused.
  static void OpenURL(const std::string& url);
  /// The last address OpenURL accepted (empty if none).
  static const std::string& LastOpenedURL();
  /// Whether OpenURL starts an outside program; off by default so headless runs and tests never do.
  static void SetOpensExternally(bool enabled);
  /// Asks the main loop to end the app.
  static void Quit();
  /// True once Quit has been called or a quit signal came (until ClearQuitRequest).
  static bool QuitRequested();
  /// Forgets an earlier Quit or quit signal (a new session or test).
  static void ClearQuitRequest();
  /// Makes SIGINT and SIGTERM ask to quit, as Quit does (a second one ends the process at once); call
  /// before SDL starts, which then leaves them alone. A signal the parent set to be ignored stays ignored.
  static void InstallSignalHandlers();
  /// The signal that asked to quit (SIGINT or SIGTERM), or 0.
  static int QuitSignal();
  /// The device language as a lower-case ISO 639 code ("de" for de_DE.UTF-8), from the first entry of
  /// LANGUAGE, else LC_ALL, else LC_MESSAGES, else LANG; "en" when unknown, C or POSIX.
  static std::string SystemLanguage();
  /// Makes SystemLanguage return this code instead of reading the environment; nullopt reads it again.
  static void SetSystemLanguageOverride(std::optional<std::string> code);
  /// The game's version ("0.1.0").
  static std::string Version();
  /// Whether the network counts as reachable; true unless overridden (the network is never probed).
  static bool IsOnline();
  /// Forces IsOnline to this answer; nullopt returns to the default.
  static void SetOnlineOverride(std::optional<bool> online);
  /// Installs the receiver of Notify (core forwards to every component); an empty function removes it.
  static void SetNoticeHandler(std::function<void(Notice, bool)> handler);
  /// Delivers a notice to the installed handler, if any.
  static void Notify(Notice kind, bool value);
};

}  // namespace Engine
