#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace Engine {
namespace {
// Frame steps are float sums; an end reached within this margin counts as reached.
constexpr float kEndEpsilon = 1e-5f;
}  // namespace

void Tween::GotoElapsed(float e, bool rewinding) {
  if (killed_ || (completed_ && !rewinding)) return;
  if (target_.serial != 0 && !IsAlive(target_)) {
    killed_ = true;  // the target is gone: stop quietly
    return;
  }
  elapsed_ = e;
  if (e < delay_) {
    if (rewinding && started_) ApplyRound(0, 0.0f, true);  // rewound into its delay: back at the start
    return;
  }
  if (!started_) {
    started_ = true;
    if (capture_) capture_();
    if (onStart_) onStart_();
    if (killed_) return;
  }
  float local = e - delay_;
  if (loops_ > 0 && local >= duration_ * static_cast<float>(loops_) - kEndEpsilon) {
    ApplyRound(loops_ - 1, 1.0f, rewinding);
    if (onUpdate_) onUpdate_();
    if (rewinding) return;  // shown at its end; it completes again only when played forward
    completed_ = true;
    if (onComplete_ && !killed_) onComplete_();
    return;
  }
  int round = duration_ > 0 ? static_cast<int>(std::floor(local / duration_)) : 0;
  float fraction = duration_ > 0 ? (local - static_cast<float>(round) * duration_) / duration_ : 1.0f;
  ApplyRound(round, fraction, rewinding);
  if (onUpdate_) onUpdate_();
}

void Tween::ApplyRound(int round, float fraction, bool rewinding) {
  if (RoundPlaysBackward(round)) fraction = 1 - fraction;
  if (!isSequence_) {
    if (apply_) apply_(Evaluate(ease_, fraction));
    return;
  }
  if (round > lastRound_) {
    // Finish the round that ended, then set the timeline up for the next one.
    if (RoundPlaysBackward(lastRound_))
      PlayBackward(0);
    else
      PlayForward(duration_);
    if (killed_) return;
    if (RoundPlaysBackward(round)) {
      lastSequenceTime_ = duration_;  // a yoyo turns at the end: the callbacks there have just run
    } else if (loopType_ == LoopType::Yoyo) {
      lastSequenceTime_ = 0;  // and at the start
    } else {
      ResetTimeline();
    }
    lastRound_ = round;
  } else if (round < lastRound_) {
    // Rewound (a nested sequence of a yoyo) into an earlier round, which is entered from its end.
    lastRound_ = round;
    lastSequenceTime_ = RoundPlaysBackward(round) ? 0.0f : duration_;
  }
  float time = Evaluate(ease_, fraction) * duration_;
  if (RoundPlaysBackward(round) != rewinding)
    PlayBackward(time);
  else
    PlayForward(time);
}

// Callbacks fire in timeline order, each once the tweens placed before it have been brought to its
// time, so that a callback sees what the timeline shows there. Indexes, not iterators: a callback may
// add to the sequence.
void Tween::PlayForward(float time) {
  const float from = lastSequenceTime_;
  float reached = time;
  for (std::size_t i = 0; i < cues_.size() && !killed_; ++i) {
    const float at = cues_[i].at;
    const int order = cues_[i].order;
    if (at <= from || at > time + kEndEpsilon) continue;
    for (std::size_t k = 0; k < items_.size() && !killed_; ++k) {
      const Item item = items_[k];
      if (item.at < at || (item.at == at && item.order < order)) item.tween->GotoElapsed(at - item.at);
    }
    reached = std::max(reached, at);  // once only, also when this update stops just short of it
    auto fn = cues_[i].fn;
    if (fn && !killed_) fn();
  }
  for (std::size_t k = 0; k < items_.size() && !killed_; ++k) {
    const Item item = items_[k];
    if (time >= item.at) item.tween->GotoElapsed(time - item.at);
  }
  lastSequenceTime_ = reached;
}

// A yoyo's way back: callbacks fire as the playhead passes them, and every tween is shown at the
// playhead (later ones first, so that earlier ones win on a shared target).
void Tween::PlayBackward(float time) {
  const float from = lastSequenceTime_;
  float reached = time;
  auto rewindAll = [this](float to) {
    for (std::size_t k = items_.size(); k-- > 0 && !killed_;) {
      const Item item = items_[k];
      item.tween->Rewind(std::max(0.0f, to - item.at));
    }
  };
  for (std::size_t i = cues_.size(); i-- > 0 && !killed_;) {
    if (i >= cues_.size()) continue;
    const float at = cues_[i].at;
    if (at >= from || at < time - kEndEpsilon) continue;
    rewindAll(at);
    reached = std::min(reached, at);
    auto fn = cues_[i].fn;
    if (fn && !killed_) fn();
  }
  rewindAll(time);
  lastSequenceTime_ = reached;
}

void Tween::Rewind(float e) {
  if (killed_ || !started_) return;  // never reached: nothing to take back
  completed_ = false;
  GotoElapsed(e, true);
}

void Tween::ResetTimeline() {
  lastRound_ = 0;
  lastSequenceTime_ = -1;
  for (auto& child : children_) {
    child->completed_ = false;
    child->ResetTimeline();
  }
}

Tween& Tween::Place(float at, Tween& t) {
  if (!isSequence_) {
    LogError("Only a sequence takes other tweens");
    return *this;
  }
  std::unique_ptr<Tween> owned = t.nested_ ? nullptr : t.manager_->Adopt(t);
  if (!owned) {
    LogError("A tween can join one sequence only");
    return *this;
  }
  owned->nested_ = true;
  items_.push_back({at, owned.get(), placed_++});
  float length = owned->delay_ + owned->duration_ * static_cast<float>(std::max(1, owned->loops_));
  duration_ = std::max(duration_, at + length);
  lastItemAt_ = at;
  children_.push_back(std::move(owned));
  return *this;
}

Tween& Tween::Append(Tween& t) { return Place(duration_, t); }
Tween& Tween::Join(Tween& t) { return Place(lastItemAt_, t); }
Tween& Tween::Insert(float at, Tween& t) { return Place(at, t); }
Tween& Tween::AppendInterval(float seconds) {
  duration_ += seconds;
  return *this;
}
Tween& Tween::AppendCallback(std::function<void()> fn) { return InsertCallback(duration_, std::move(fn)); }
Tween& Tween::InsertCallback(float at, std::function<void()> fn) {
  // Kept in time order (ties in placing order), the order in which they fire.
  auto pos = std::upper_bound(cues_.begin(), cues_.end(), at, [](float t, const Cue& c) { return t < c.at; });
  cues_.insert(pos, {at, std::move(fn), placed_++});
  duration_ = std::max(duration_, at);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete && (target_.serial == 0 || IsAlive(target_))) {
    if (loops_ > 0) {
      GotoElapsed(delay_ + duration_ * static_cast<float>(loops_));
    } else {
      // An endless tween has no end to reach: show the end of the current round, from the start
      // values read now if it was still waiting out its delay.
      if (!started_) {
        started_ = true;
        if (capture_) capture_();
      }
      ApplyRound(isSequence_ ? lastRound_ : 0, 1.0f);
    }
  }
  killed_ = true;
}

Tween& TweenManager::Create(float duration, std::function<void()> capture, std::function<void(float)> apply) {
  auto t = std::make_unique<Tween>();
  t->id_ = nextId_++;
  t->manager_ = this;
  t->duration_ = std::max(0.0f, duration);
  t->capture_ = std::move(capture);
  t->apply_ = std::move(apply);
  Tween& ref = *t;
  tweens_.push_back(std::move(t));
  return ref;
}

Tween& TweenManager::CreateSequence() {
  Tween& s = Create(0, {}, {});
  s.isSequence_ = true;
  s.ease_ = Ease::Linear;
  return s;
}

void TweenManager::Update(float dt, float unscaledDt) {
  for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
    if (!tweens_[i]) continue;  // taken into a sequence
    Tween& t = *tweens_[i];     // heap object: stays put while callbacks add tweens
    if (!t.IsActive() || t.paused_) continue;
    t.Advance(t.unscaled_ ? unscaledDt : dt);
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || !t->IsActive(); });
}

int TweenManager::KillTarget(Handle target, bool complete) {
  int n = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (!tweens_[i]) continue;
    Tween& t = *tweens_[i];
    if (t.IsActive() && t.target_ == target) {
      t.Kill(complete);
      ++n;
    }
  }
  return n;
}

void TweenManager::Kill(TweenId id, bool complete) {
  if (Tween* t = Find(id)) t->Kill(complete);
}

Tween* TweenManager::Find(TweenId id) const {
  for (auto& t : tweens_)
    if (t && t->id_ == id && t->IsActive()) return t.get();
  return nullptr;
}

void TweenManager::KillAll() {
  for (auto& t : tweens_)
    if (t) t->killed_ = true;
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t && t->IsActive(); }));
}

bool TweenManager::AnyMoving(bool gameTimeRuns) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [gameTimeRuns](auto& t) {
    return t && t->IsActive() && !t->paused_ && (gameTimeRuns || t->unscaled_);
  });
}

std::unique_ptr<Tween> TweenManager::Adopt(Tween& t) {
  auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](auto& p) { return p.get() == &t; });
  if (it == tweens_.end()) return nullptr;
  return std::move(*it);  // leaves a null slot: Update may be walking the list
}

}  // namespace Engine
