#pragma once
// Tweens: turn frame time into progress 0..1, ease it and apply it to a target. A sequence plays
// tweens, intervals and callbacks on one timeline. Every tween may name a target (an object or
// component handle); it stops by itself once the target is destroyed and can be killed by target.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/handle.h"

namespace Engine {

class TweenManager;

/// How a looping tween starts its next round.
enum class LoopType { Restart, Yoyo };

/// Identifies a tween after its reference may have gone stale.
using TweenId = std::uint64_t;

/// One running animation (a plain tween or a sequence).
class Tween {
 public:
  /// Sets the easing curve (default OutQuad, as animations usually decelerate).
  Tween& SetEase(Ease e) { ease_ = e; return *this; }
  /// Waits this long before starting.
  Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
  /// Plays loops rounds (-1: forever).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { loops_ = loops; loopType_ = type; return *this; }
  /// Runs on unscaled time (not slowed by the time scale) when true.
  Tween& SetUnscaled(bool unscaled) { unscaled_ = unscaled; return *this; }
  /// Names the target that owns this tween.
  Tween& SetTarget(Handle target) { target_ = target; return *this; }
  /// Called once when the tween finishes its last round (not when killed without completing).
  Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  /// Called after every update with the tween applied.
  Tween& OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
  /// Called once when the tween starts, after its delay.
  Tween& OnStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }

  /// Appends a tween to this sequence's timeline (the sequence takes it over).
  Tween& Append(Tween& t);
  /// Plays a tween together with the last appended one.
  Tween& Join(Tween& t);
  /// Places a tween at a time of the timeline.
  Tween& Insert(float at, Tween& t);
  /// Appends a pause to the timeline.
  Tween& AppendInterval(float seconds);
  /// Appends a callback at the current end of the timeline.
  Tween& AppendCallback(std::function<void()> fn);
  /// Places a callback at a time of the timeline.
  Tween& InsertCallback(float at, std::function<void()> fn);

  /// Stops the tween; with complete, first jumps to the end and runs the completion callback.
  void Kill(bool complete = false);
  /// Pauses or resumes.
  void SetPaused(bool paused) { paused_ = paused; }
  /// True until it completes or is killed.
  bool IsActive() const { return !killed_ && !completed_; }
  /// The tween's id.
  TweenId id() const { return id_; }
  /// The tween's target handle (empty when none).
  Handle target() const { return target_; }
  /// Length of one round, delay excluded.
  float Duration() const { return duration_; }
  /// Seconds played so far, delay included.
  float Elapsed() const { return elapsed_; }

 private:
  friend class TweenManager;
  struct Item {
    float at;
    Tween* tween;  // owned by children_
    int order;     // placing order among items and cues: breaks ties at the same time
  };
  struct Cue {
    float at;
    std::function<void()> fn;
    int order;
  };
  void Advance(float dt) { GotoElapsed(elapsed_ + dt); }
  void GotoElapsed(float e, bool rewinding = false);
  void ApplyRound(int round, float fraction, bool rewinding = false);
  void PlayForward(float time);
  void PlayBackward(float time);
  void Rewind(float e);
  void ResetTimeline();
  bool RoundPlaysBackward(int round) const { return loopType_ == LoopType::Yoyo && round % 2 == 1; }
  Tween& Place(float at, Tween& t);

  TweenManager* manager_ = nullptr;
  TweenId id_ = 0;
  Handle target_{};
  float duration_ = 0;
  float delay_ = 0;
  float elapsed_ = 0;
  float lastSequenceTime_ = -1;
  int loops_ = 1;
  int lastRound_ = 0;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool unscaled_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool nested_ = false;
  bool isSequence_ = false;
  float lastItemAt_ = 0;
  int placed_ = 0;  // items and cues placed so far
  std::function<void()> capture_;       // reads start values when the tween starts
  std::function<void(float)> apply_;    // applies eased progress
  std::function<void()> onComplete_, onUpdate_, onStart_;
  std::vector<std::unique_ptr<Tween>> children_;
  std::vector<Item> items_;
  std::vector<Cue> cues_;
};

/// Owns and advances every tween of the runtime.
class TweenManager {
 public:
  /// A tween of duration seconds that calls capture at its start and apply(eased progress) each update.
  Tween& Create(float duration, std::function<void()> capture, std::function<void(float)> apply);
  /// An empty sequence.
  Tween& CreateSequence();
  /// Advances every tween by the frame's scaled or unscaled time.
  void Update(float dt, float unscaledDt);
  /// Kills every tween of a target; returns how many.
  int KillTarget(Handle target, bool complete = false);
  /// Kills the tween with that id, if it still runs.
  void Kill(TweenId id, bool complete = false);
  /// The running tween with that id, or null.
  Tween* Find(TweenId id) const;
  /// Kills everything without completing.
  void KillAll();
  /// Number of running top-level tweens.
  std::size_t ActiveCount() const;
  /// True when a running tween moves this frame: one on unscaled time, or any while game time runs.
  bool AnyMoving(bool gameTimeRuns) const;
  /// Takes a top-level tween into a sequence.
  std::unique_ptr<Tween> Adopt(Tween& t);

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId nextId_ = 1;
};

}  // namespace Engine
