/*
 * Forwards each static call to the key state of whichever runtime is current at that moment. It
 * holds no state itself, so switching runtimes switches the keys that are read.
 */
#include "engine/ui/input.h"

#include "engine/core/runtime.h"
#include "engine/ui/input_state.h"

namespace Engine {
namespace {
// Null without a runtime, which is why each caller tests the result first.
InputState* Keys() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->input() : nullptr;
}
}  // namespace

void Input::SetKey(const std::string& name, bool down) {
  if (InputState* k = Keys()) k->SetKey(name, down);
}

bool Input::GetKey(const std::string& name) {
  InputState* k = Keys();
  return k && k->GetKey(name);
}

bool Input::GetKeyDown(const std::string& name) {
  InputState* k = Keys();
  return k && k->GetKeyDown(name);
}

bool Input::GetKeyUp(const std::string& name) {
  InputState* k = Keys();
  return k && k->GetKeyUp(name);
}

void Input::BeginFrame() {
  if (InputState* k = Keys()) k->BeginFrame();
}

void Input::Reset() {
  if (InputState* k = Keys()) k->Reset();
}

}  // namespace Engine
