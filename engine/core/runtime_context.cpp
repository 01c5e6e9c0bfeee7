/*
 * Builds the engine systems that a runtime owns and destroys them here, where their types are
 * complete, because the header only forward-declares them.
 */
#include "engine/core/runtime_context.h"

#include "engine/audio/audio_output.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_state.h"
#include "engine/ui/ui_input_sink.h"

namespace Engine {

RuntimeContext::RuntimeContext(EngineConfig config)
    : config_(std::move(config)),
      windowInput_(std::make_unique<UiInputSink>()),
      input_(std::make_unique<InputState>()),
      sprites_(std::make_unique<SpriteStore>()),
      physics_(std::make_unique<PhysicsWorld>()),
      audio_(std::make_unique<AudioOutput>()) {}

RuntimeContext::~RuntimeContext() = default;

EventSystem& RuntimeContext::AdoptEvents(std::unique_ptr<EventSystem> events) {
  // A second call destroys the event system adopted before, so pointers taken from events() must
  // not be kept across it.
  events_ = std::move(events);
  return *events_;
}

}  // namespace Engine
