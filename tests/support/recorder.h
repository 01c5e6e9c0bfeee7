/*
 * Appends a word for each lifecycle hook to a list the test owns, so recorders sharing one list
 * show their hooks in a single order. The list must outlive the component, because the destroy
 * hook still writes to it.
 */
#pragma once
// A component that writes down every hook it receives, for lifecycle tests.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace TestSupport {

class Recorder : public Engine::Component {
 public:
  explicit Recorder(std::vector<std::string>* log, std::string tag = "") : log_(log), tag_(std::move(tag)) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  // With the tag "a", create is noted as "a:create".
  void Note(const std::string& what) { log_->push_back(tag_.empty() ? what : tag_ + ":" + what); }
  std::vector<std::string>* log_;
  std::string tag_;
};

}  // namespace TestSupport
