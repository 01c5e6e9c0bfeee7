/*
 * Turns each line of JSON into calls on the runtime, its event system, the preferences or the
 * clock, and answers with one line of JSON. Run feeds lines to Answer, which writes what Handle
 * returns; Handle parses the line and Dispatch picks the work by the "cmd" text. The field readers
 * throw BadRequest for a missing or unfit value, and Handle turns that into an error answer. The
 * state provider and the extra commands are statics shared by every driver, while quit_ belongs to
 * one driver.
 */
#include "engine/automation/automation_driver.h"

#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/line_reader.h"
#include "engine/platform/prefs.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/input_state.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {
using Json = nlohmann::json;

// A function-local static is built on first use, so registering from another static initialiser
// works too. It starts empty, and calling an empty std::function throws, so callers test it first.
std::function<Json()>& StateProvider() {
  static std::function<Json()> provider;
  return provider;
}
std::map<std::string, AutomationDriver::Command>& ExtraCommands() {
  static std::map<std::string, AutomationDriver::Command> commands;
  return commands;
}

// A bad request field is reported to the caller, not thrown at the game.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Json Error(const std::string& message) { return {{"ok", false}, {"error", message}}; }

// Read as double: a clock advance needs the precision, and a huge value must be range-checked before
// it is narrowed (a double beyond the range of float or int does not convert).
double Number(const Json& r, const char* key) {
  // The request is const, and operator[] on a const JSON object must not be given an absent key,
  // so the field is looked up with find.
  auto it = r.find(key);
  if (it == r.end() || !it->is_number()) throw BadRequest(std::string("missing number '") + key + "'");
  return it->get<double>();
}

// A canvas coordinate; far outside the canvas is still a place the pointer may be, infinity is not.
float Coordinate(double v, const std::string& what) {
  constexpr double kLimit = 1e9;
  // Negating the <= also refuses NaN, since a comparison with NaN is false; a plain > would let it
  // through.
  if (!(std::fabs(v) <= kLimit)) throw BadRequest("'" + what + "' must be a coordinate within 1e9");
  return static_cast<float>(v);
}

Vec2 Point(const Json& r, const char* key) {
  auto it = r.find(key);
  // The size test comes before the indexing, so [3, 4] passes while [3], [3, 4, 5] and [3, "4"]
  // are refused.
  if (it == r.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    throw BadRequest(std::string("'") + key + "' must be [x, y]");
  return {Coordinate((*it)[0].get<double>(), key), Coordinate((*it)[1].get<double>(), key)};
}

std::string TextField(const Json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end() || !it->is_string()) throw BadRequest(std::string("missing text '") + key + "'");
  return it->get<std::string>();
}

bool Flag(const Json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end() || !it->is_boolean()) throw BadRequest(std::string("missing true/false '") + key + "'");
  return it->get<bool>();
}

// A switched-off canvas hides its whole subtree (it is neither drawn nor hit).
bool UnderHiddenCanvas(const Object& o) {
  // The walk starts at the object itself, so its own switched-off canvas counts as well. Switching
  // off the component leaves the object active, which is why WalkActive alone doesn't filter these
  // out.
  for (const Object* p = &o; p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>(); c && !c->enabled()) return true;
  return false;
}

// Seen by the player: drawn, not faded out, of some size, and with its centre (where the tap lands)
// on the screen.
bool IsVisible(const Object& o) {
  if (UnderHiddenCanvas(o) || CanvasGroup::AlphaAt(o) <= 0) return false;
  Rect box = o.ScreenRect();
  // An infinite size would pass the > 0 tests, so finiteness is checked separately.
  if (!(box.w > 0 && box.h > 0 && std::isfinite(box.w) && std::isfinite(box.h))) return false;
  Vec2 centre{box.x + box.w / 2, box.y + box.h / 2};
  const Vec2 canvas = o.runtime().config().CanvasSize();
  // Only the centre has to be on the canvas, edges included. A box with x = -40 and w = 100 has
  // its centre at 10 and can pass; with x = -60 the centre is -10 and it fails.
  return centre.x >= 0 && centre.x <= canvas.x && centre.y >= 0 && centre.y <= canvas.y;
}

// Visits a parent before its children, in child order. An inactive object ends the descent, so
// nothing below it is visited.
void WalkActive(const Object& o, const std::function<void(const Object&)>& visit) {
  if (!o.activeInHierarchy()) return;
  visit(o);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) WalkActive(*o.Child(i), visit);
}

void WalkScenes(Runtime& rt, const std::function<void(const Object&)>& visit) {
  // The active scene comes first, so a search that keeps its first match prefers it to the
  // persistent scene.
  for (Scene* s : {&rt.ActiveScene(), &rt.PersistentScene()})
    for (std::size_t i = 0; i < s->RootCount(); ++i) WalkActive(*s->Root(i), visit);
}
}  // namespace

AutomationDriver::AutomationDriver(Runtime& rt, Renderer* renderer) : rt_(rt), renderer_(renderer) {}

void AutomationDriver::SetStateProvider(std::function<Json()> provider) { StateProvider() = std::move(provider); }

void AutomationDriver::AddCommand(const std::string& name, Command command) {
  ExtraCommands()[name] = std::move(command);
}

void AutomationDriver::ResetRegistrations() {
  // Assigning nullptr empties the function, after which "state" answers with an empty object.
  StateProvider() = nullptr;
  ExtraCommands().clear();
}

// BadRequest and the parse error both derive from std::exception, so the general handler has to
// stay last or it would take over their messages.
std::string AutomationDriver::Handle(const std::string& line) {
  Json answer;
  try {
    Json request = Json::parse(line);
    answer = request.is_object() ? Dispatch(request) : Error("a command is a JSON object");
  } catch (const Json::parse_error&) {
    answer = Error("bad JSON");
  } catch (const BadRequest& e) {
    answer = Error(e.what());
  } catch (const std::exception& e) {
    answer = Error(std::string("command failed: ") + e.what());
  }
  // An indent of -1 keeps the answer on one line, and line breaks inside strings are escaped. This
  // runs outside the try block, so invalid UTF-8 is replaced rather than left to throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Every line gets its answer, a blank one too, so that a caller waiting for it is never stuck. False
// once the session should end.
bool AutomationDriver::Answer(const std::string& line, std::ostream& out) {
  out << Handle(line) << '\n';
  // The caller may wait for this answer before sending more, so it must not linger in a buffer.
  out.flush();
  // Tested after the write, so that "quit" itself is still answered.
  return !quit_ && !Application::QuitRequested();
}

int AutomationDriver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  // Answer reports a quit after each line; the tests here also cover one requested before the
  // first read.
  while (!quit_ && !Application::QuitRequested() && std::getline(in, line))
    if (!Answer(line, out)) break;
  return 0;
}

int AutomationDriver::Run(LineReader& in, std::ostream& out) {
  // Next receives the test itself, so that a quit can end the wait for input and not just the loop
  // between lines.
  auto stop = [this] { return quit_ || Application::QuitRequested(); };
  while (auto line = in.Next(stop))
    if (!Answer(*line, out)) break;
  return 0;
}

void AutomationDriver::Frames(int n) { rt_.StepFrames(n); }

// Built-in names are compared first, so an extra command registered under one of them is never
// reached. Input commands step frames before answering, so the answer comes after the game has run
// with the input.
AutomationDriver::Json AutomationDriver::Dispatch(const Json& r) {
  auto cmd = r.find("cmd");
  if (cmd == r.end() || !cmd->is_string()) return Error("missing 'cmd'");
  const std::string name = cmd->get<std::string>();

  if (name == "step") return Step(r);
  if (name == "tap" || name == "press" || name == "move" || name == "release") return Pointer(name, r);
  if (name == "drag") return Drag(r);
  if (name == "click") return Click(r);
  if (name == "back") {
    // The key is down for one frame and up for the next. Without the frame in between, it would be
    // set and cleared before the game ran.
    rt_.input().SetKey("escape", true);
    Frames(1);
    rt_.input().SetKey("escape", false);
    Frames(1);
    return {{"ok", true}};
  }
  if (name == "key") {
    // The key keeps this state across commands, so a full press takes one command with "down" true
    // and another with false.
    rt_.input().SetKey(TextField(r, "name"), Flag(r, "down"));
    Frames(1);
    return {{"ok", true}};
  }
  // Whether a field has focus is noted before any key goes in, because the closing "return" can
  // end the edit. Erasing comes before the text: with "cat" and the caret at its end, one
  // backspace and "r" give "car".
  if (name == "type") {
    // Types into the focused text field as the keyboard would; "enter" ends the edit afterwards.
    const bool focused = InputField::Focused() != nullptr;
    const double erase = r.contains("backspaces") ? Number(r, "backspaces") : 0;
    if (!(erase >= 0 && erase <= 1000)) throw BadRequest("'backspaces' must be 0 to 1000");
    for (int i = 0; i < static_cast<int>(erase); ++i) InputField::InjectKey("backspace");
    InputField::InjectText(TextField(r, "text"));
    if (r.contains("enter") && Flag(r, "enter")) InputField::InjectKey("return");
    Frames(1);
    return {{"ok", true}, {"focused", focused}};
  }
  if (name == "focus") {
    rt_.BroadcastFocus(Flag(r, "value"));
    return {{"ok", true}};
  }
  if (name == "pause") {
    rt_.BroadcastPause(Flag(r, "value"));
    return {{"ok", true}};
  }
  if (name == "clock") {
    // Negative values are accepted and turn the clock back. No frame is stepped here.
    double seconds = Number(r, "advance");
    // About 3,000 years either way: enough for any countdown, and the clock stays a valid calendar time.
    if (!(std::fabs(seconds) <= 1e11)) throw BadRequest("'advance' must be within 1e11 seconds");
    Clock::Advance(seconds);
    return {{"ok", true}, {"now", Clock::Now()}};
  }
  if (name == "online") {
    Application::SetOnlineOverride(Flag(r, "value"));
    return {{"ok", true}};
  }
  if (name == "set_pref" || name == "delete_pref" || name == "get_pref" || name == "prefs") return Prefs(name, r);
  if (name == "tree") return Tree();
  if (name == "state") {
    Json state = StateProvider() ? StateProvider()() : Json::object();
    return {{"ok", true}, {"state", state}};
  }
  if (name == "screenshot") {
    if (!renderer_) return Error("no renderer in this run");
    std::string path = TextField(r, "path");
    if (!renderer_->SaveScreenshot(path)) return Error("could not write " + path);
    return {{"ok", true}, {"path", path}};
  }
  if (name == "log") return {{"ok", true}, {"lines", Log::TakeLines()}};
  if (name == "quit") {
    quit_ = true;
    return {{"ok", true}};
  }
  if (auto it = ExtraCommands().find(name); it != ExtraCommands().end()) {
    // A result that is not an object is wrapped, so 5 becomes {"value": 5, "ok": true}. An "ok"
    // set by the command is kept, which lets it report a failure.
    Json answer = it->second(r);
    if (!answer.is_object()) answer = {{"value", answer}};
    if (!answer.contains("ok")) answer["ok"] = true;
    return answer;
  }
  return Error("unknown command '" + name + "'");
}

// "frames" wins when both fields are given. Zero is allowed and just reports the current frame and
// time.
AutomationDriver::Json AutomationDriver::Step(const Json& r) {
  int frames = 0;
  if (r.contains("frames")) {
    double f = Number(r, "frames");
    if (!(f >= 0 && f <= 1e6)) throw BadRequest("'frames' must be 0 to 1000000");
    frames = static_cast<int>(f);
  } else if (r.contains("seconds")) {
    double s = Number(r, "seconds");
    if (!(s >= 0 && s <= 1e5)) throw BadRequest("'seconds' must be 0 to 100000");
    // Rounds to the nearest step, since the division can land just below a whole number and
    // truncating would then lose a frame.
    frames = static_cast<int>(std::lround(s / Time::kFixedStep));
  } else {
    throw BadRequest("step needs 'frames' or 'seconds'");
  }
  Frames(frames);
  return {{"ok", true}, {"frame", Time::frameCount()}, {"time", Time::time()}};
}

AutomationDriver::Json AutomationDriver::Pointer(const std::string& kind, const Json& r) {
  // Read before the kind is looked at, so "release" needs a position too.
  Vec2 p{Coordinate(Number(r, "x"), "x"), Coordinate(Number(r, "y"), "y")};
  EventSystem* events = rt_.events();
  if (!events) return Error("no event system");
  // A tap passes through both this branch and the release branch, so it takes two frames; press,
  // move and release take one each.
  if (kind == "tap" || kind == "press") {
    events->PointerDown(p);
    Frames(1);
  }
  if (kind == "move") {
    events->PointerMove(p);
    Frames(1);
  }
  if (kind == "tap" || kind == "release") {
    events->PointerUp(p);
    Frames(1);
  }
  return {{"ok", true}, {"frame", Time::frameCount()}};
}

// Takes steps + 2 frames: one for the press, one per move and one for the release, so 12 with the
// default of 10 steps.
AutomationDriver::Json AutomationDriver::Drag(const Json& r) {
  Vec2 from = Point(r, "from"), to = Point(r, "to");
  double wanted = r.contains("steps") ? Number(r, "steps") : 10;
  if (!(wanted >= 1 && wanted <= 10000)) throw BadRequest("'steps' must be 1 to 10000");
  int steps = static_cast<int>(wanted);
  EventSystem* events = rt_.events();
  if (!events) return Error("no event system");
  events->PointerDown(from);
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    // Starts at 1/steps and ends at 1, so the last move reaches the target before the release.
    // From x = 0 to 100 in 4 steps, the moves go to 25, 50, 75 and 100.
    float t = static_cast<float>(i) / static_cast<float>(steps);
    events->PointerMove(from + (to - from) * t);
    Frames(1);
  }
  events->PointerUp(to);
  Frames(1);
  return {{"ok", true}, {"frame", Time::frameCount()}};
}

Object* AutomationDriver::FindVisible(const std::string& nameOrPath) const {
  // A slash selects comparison with the whole path; without one, just the object's own name is
  // compared.
  const bool byPath = nameOrPath.find('/') != std::string::npos;
  Object* found = nullptr;
  WalkScenes(rt_, [&](const Object& o) {
    // The walk can't be stopped early, so later visits return at once and the first match stands.
    if (found) return;
    if (byPath ? o.Path() != nameOrPath : o.name() != nameOrPath) return;
    // A hidden match is passed over, so a visible object of the same name further on can still be
    // found.
    if (IsVisible(o)) found = const_cast<Object*>(&o);
  });
  return found;
}

// The tap is sent to a position, not to the object, so "ok" means that it was delivered there and
// not that this object received it.
AutomationDriver::Json AutomationDriver::Click(const Json& r) {
  std::string target = TextField(r, "object");
  Object* o = FindVisible(target);
  if (!o) return Error("no active, visible object '" + target + "'");
  Rect box = o->ScreenRect();
  Vec2 centre{box.x + box.w / 2, box.y + box.h / 2};
  Json tap = Pointer("tap", {{"x", centre.x}, {"y", centre.y}});
  // Passes on a failure such as a missing event system instead of reporting a click.
  if (!tap.value("ok", false)) return tap;
  return {{"ok", true}, {"x", centre.x}, {"y", centre.y}};
}

// Lists active objects without the IsVisible test, so a faded or off-screen object appears here
// although Click would not find it.
AutomationDriver::Json AutomationDriver::Tree() const {
  Json objects = Json::array();
  WalkScenes(rt_, [&](const Object& o) {
    Rect box = o.ScreenRect();
    Json entry = {{"path", o.Path()}, {"name", o.name()}, {"rect", {box.x, box.y, box.w, box.h}}};
    if (auto* t = o.GetComponent<Engine::Text>(); t && t->isActiveAndEnabled()) entry["text"] = t->text;
    objects.push_back(std::move(entry));
  });
  return {{"ok", true}, {"objects", objects}};
}

AutomationDriver::Json AutomationDriver::Prefs(const std::string& cmd, const Json& r) {
  // Inside this class the plain name Prefs means the method, so the type has to be qualified.
  Engine::Prefs& prefs = Engine::Prefs::Current();
  if (cmd == "prefs") {
    Json all = Json::object();
    for (const auto& e : prefs.All()) {
      if (e.kind == Engine::Prefs::Kind::Text)
        all[e.key] = e.textValue;
      else
        all[e.key] = e.intValue;
    }
    return {{"ok", true}, {"prefs", all}};
  }
  std::string key = TextField(r, "key");
  if (cmd == "delete_pref") {
    prefs.DeleteKey(key);
    return {{"ok", true}};
  }
  if (cmd == "get_pref") {
    // Tells an absent key from a stored 0 or empty text, which the fallback values below can't do.
    Json answer = {{"ok", true}, {"exists", prefs.HasKey(key)}};
    answer["int"] = prefs.GetInt(key, 0);
    answer["text"] = prefs.GetString(key, "");
    return answer;
  }
  if (r.contains("int")) {
    // Indexing the const request is allowed here because contains has just confirmed the key.
    // "int" takes precedence over "text".
    const Json& v = r["int"];
    if (!v.is_number_integer()) throw BadRequest("'int' must be an integer");
    // Read unsigned values as such: 2^64 - 1 read as a signed number would pass as -1.
    bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= INT32_MAX
                                       : v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX;
    if (!fits) throw BadRequest("'int' must fit in 32 bits");
    // The range check makes both this read and the narrowing below keep the value; 3000000000 has
    // already been refused.
    long long value = v.get<long long>();
    prefs.SetInt(key, static_cast<int>(value));
  } else {
    prefs.SetString(key, TextField(r, "text"));
  }
  return {{"ok", true}};
}

}  // namespace Engine
