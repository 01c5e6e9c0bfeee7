/*
 * Stateless forwarding: each call looks up its target afresh and keeps no pointer, so a change of
 * event system or focused field counts from the next call.
 */
#include "engine/ui/ui_input_sink.h"

#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"

namespace Engine {

// True whenever an event system exists, even with nothing under the pointer.
bool UiInputSink::TakesPointer() const { return EventSystem::Current() != nullptr; }

void UiInputSink::PointerDown(Vec2 screen) {
  // Without an event system the press is dropped, not queued for a later one.
  if (EventSystem* events = EventSystem::Current()) events->PointerDown(screen);
}

void UiInputSink::PointerMove(Vec2 screen) {
  if (EventSystem* events = EventSystem::Current()) events->PointerMove(screen);
}

void UiInputSink::PointerUp(Vec2 screen) {
  if (EventSystem* events = EventSystem::Current()) events->PointerUp(screen);
}

void UiInputSink::PointerCancel() {
  if (EventSystem* events = EventSystem::Current()) events->PointerCancel();
}

// Passed on with no focus check, so keys also reach Input while a text field is being edited.
void UiInputSink::Key(const std::string& name, bool down) { Input::SetKey(name, down); }

bool UiInputSink::TextFocused() const { return InputField::Focused() != nullptr; }

void UiInputSink::TypeText(const std::string& utf8) { InputField::InjectText(utf8); }

void UiInputSink::EditKey(const std::string& key) { InputField::InjectKey(key); }

}  // namespace Engine
