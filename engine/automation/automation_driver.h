#pragma once
// The automation driver: one JSON command per input line, one JSON answer per output line. Tests, the
// soak bot and anyone checking the game from outside play it only through this. Time stands still
// between commands; only "step" (and the input commands, one frame per step) advance it.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

class Runtime;
class Renderer;
class Object;
class LineReader;

/// Reads commands, drives the runtime, answers in JSON.
class AutomationDriver {
 public:
  using Json = nlohmann::json;
  using Command = std::function<Json(const Json& request)>;

  /// Drives rt; renderer may be null (then "screenshot" answers an error).
  AutomationDriver(Runtime& rt, Renderer* renderer);
  /// Registers the game's answer to {"cmd":"state"}.
  static void SetStateProvider(std::function<Json()> provider);
  /// Registers an extra command (the game's own, e.g. "shapes"); its answer gets "ok":true added.
  static void AddCommand(const std::string& name, Command command);
  /// Forgets the state provider and extra commands (tests).
  static void ResetRegistrations();

  /// Answers one command line (never throws).
  std::string Handle(const std::string& line);
  /// Reads lines until "quit", end of input or Application::Quit; returns the exit code.
  int Run(std::istream& in, std::ostream& out);
  /// The same over a descriptor (standard input), also ending within LineReader::kWaitSlice of a quit
  /// request (a signal) while the caller sends nothing.
  int Run(LineReader& in, std::ostream& out);
  /// True once "quit" was received.
  bool QuitRequested() const { return quit_; }

 private:
  bool Answer(const std::string& line, std::ostream& out);
  Json Dispatch(const Json& request);
  Json Step(const Json& r);
  Json Pointer(const std::string& kind, const Json& r);
  Json Drag(const Json& r);
  Json Click(const Json& r);
  Json Tree() const;
  Json Prefs(const std::string& cmd, const Json& r);
  void Frames(int n);
  Object* FindVisible(const std::string& nameOrPath) const;

  Runtime& rt_;
  Renderer* renderer_;
  bool quit_ = false;
};

}  // namespace Engine
