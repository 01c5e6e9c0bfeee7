#pragma once
// RuntimeContext: what one runtime owns beside its object tree: the program's configuration, the UI's
// event system, the physics world, the sprites, the key state, the sound output's state and where the
// window's input goes (the UI's sink, so the renderer hands input on without knowing the UI). Each
// runtime has its own, so two runtimes in one process (tests) never see each other's state, and each is
// freed with its runtime. The static facades (EventSystem::Current, Physics2D, SpriteLibrary, Input,
// AudioDevice) reach the current runtime's context; components reach their own object's runtime's.
#include <memory>

#include "engine/core/engine_config.h"

namespace Engine {

class AudioOutput;
class EventSystem;
class InputState;
class PhysicsWorld;
class SpriteStore;
class WindowInputSink;

/// The per-runtime state of the engine's systems.
class RuntimeContext {
 public:
  /// A context for a runtime configured by config.
  explicit RuntimeContext(EngineConfig config);
  ~RuntimeContext();
  RuntimeContext(const RuntimeContext&) = delete;
  RuntimeContext& operator=(const RuntimeContext&) = delete;

  /// What the program told the engine about itself.
  const EngineConfig& config() const { return config_; }
  /// The event system, or null until EventSystem::Install made it.
  EventSystem* events() const { return events_.get(); }
  /// Takes the runtime's event system (EventSystem::Install calls it once) and returns it.
  EventSystem& AdoptEvents(std::unique_ptr<EventSystem> events);
  /// The physics world.
  PhysicsWorld& physics() const { return *physics_; }
  /// The sprites and their atlas pages.
  SpriteStore& sprites() const { return *sprites_; }
  /// The key state.
  InputState& input() const { return *input_; }
  /// The sound output's state (opened on request; closed with the context at the latest).
  AudioOutput& audio() const { return *audio_; }
  /// Where the window's pointer, keys and typed text go: the UI.
  WindowInputSink& windowInput() const { return *windowInput_; }
  /// How much larger than designed the player wants every text (1 = as designed; the setting sets it).
  float textScale() const { return textScale_; }
  /// Sets that factor (at least 1: texts never shrink below their design for it).
  void SetTextScale(float scale) { textScale_ = scale < 1 ? 1 : scale; }

 private:
  EngineConfig config_;
  float textScale_ = 1;
  std::unique_ptr<WindowInputSink> windowInput_;
  // Freed in reverse order: the event system and the sound go before what they might still read.
  std::unique_ptr<InputState> input_;
  std::unique_ptr<SpriteStore> sprites_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<EventSystem> events_;
};

}  // namespace Engine
