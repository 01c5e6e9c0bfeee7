#pragma once
// A runtime with an installed event system and helpers that build canvases and boxes placed by their
// screen rectangles (top-left origin, y down), so a test reads in the same units as a touch.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"

namespace UiTest {

/// Writes down every pointer notice it receives as "tag:kind".
class PointerLog : public Engine::Component {
 public:
  PointerLog(std::vector<std::string>* log, std::string tag = "") : log_(log), tag_(std::move(tag)) {}
  bool HandlesPointer() const override { return true; }
  void OnPointerDown(Engine::PointerEventData&) override { Note("down"); }
  void OnBeginDrag(Engine::PointerEventData&) override { Note("begin"); }
  void OnDrag(Engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(Engine::PointerEventData&) override { Note("end"); }
  void OnPointerUp(Engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(Engine::PointerEventData&) override { Note("click"); }

 private:
  void Note(const std::string& kind) { log_->push_back(tag_.empty() ? kind : tag_ + ":" + kind); }
  std::vector<std::string>* log_;
  std::string tag_;
};

/// A runtime with an event system, and builders of UI objects.
struct UiScene {
  std::vector<std::string> log;  // declared first: it must outlive the runtime
  Engine::Runtime rt;
  Engine::EventSystem& events = Engine::EventSystem::Install(rt);

  /// A root canvas (or one under parent) with a sort order.
  Engine::Object& MakeCanvas(const std::string& name, int sortingOrder = 0, Engine::Object* parent = nullptr,
                             bool overrideSorting = false);
  /// A child of parent with an Image covering the screen rectangle (parents unscaled and unrotated).
  Engine::Object& Box(Engine::Object& parent, const std::string& name, Engine::Rect screen);
  /// Presses, moves through the points and releases at the last one (or at release), a frame per report.
  void Gesture(const std::vector<Engine::Vec2>& points, std::optional<Engine::Vec2> release = std::nullopt);
};

}  // namespace UiTest
