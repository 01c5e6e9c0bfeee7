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

void Tween::GotoElapsed(float e) {
  if (killed_ || completed_) return;
  if (target_.serial != 0 && !IsAlive(target_)) {
    killed_ = true;  // the target is gone: stop quietly
    return;
  }
  elapsed_ = e;
  if (e < delay_) return;
  if (!started_) {
    started_ = true;
    if (capture_) capture_();
    if (onStart_) onStart_();
    if (killed_) return;
  }
  float local = e - delay_;
  if (loops_ > 0 && local >= duration_ * static_cast<float>(loops_) - kEndEpsilon) {
    ApplyRound(loops_ - 1, 1.0f);
    completed_ = true;
    if (onUpdate_) onUpdate_();
    if (onComplete_) onComplete_();
    return;
  }
  int round = duration_ > 0 ? static_cast<int>(std::floor(local / duration_)) : 0;
  float fraction = duration_ > 0 ? (local - static_cast<float>(round) * duration_) / duration_ : 1.0f;
  ApplyRound(round, fraction);
  if (onUpdate_) onUpdate_();
}

void Tween::ApplyRound(int round, float fraction) {
  if (loopType_ == LoopType::Yoyo && round % 2 == 1) fraction = 1 - fraction;
  if (!isSequence_) {
    if (apply_) apply_(Evaluate(ease_, fraction));
    return;
  }
  if (round != lastRound_) {
    // Finish the round that ended, then rewind the timeline for the next one.
    ApplySequence(duration_);
    lastRound_ = round;
    lastSequenceTime_ = -1;
    for (auto& child : children_) child->completed_ = false;
  }
  ApplySequence(Evaluate(ease_, fraction) * duration_);
}

void Tween::ApplySequence(float time) {
  for (std::size_t i = 0; i < cues_.size() && !killed_; ++i) {
    const Cue& cue = cues_[i];
    if (cue.at > lastSequenceTime_ && cue.at <= time + kEndEpsilon) {
      auto fn = cue.fn;
      if (fn) fn();
    }
  }
  for (const Item& item : items_) {
    if (killed_) break;
    if (time >= item.at) item.tween->GotoElapsed(time - item.at);
  }
  lastSequenceTime_ = time;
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
  items_.push_back({at, owned.get()});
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
Tween& Tween::AppendCallback(std::function<void()> fn) {
  cues_.push_back({duration_, std::move(fn)});
  return *this;
}
Tween& Tween::InsertCallback(float at, std::function<void()> fn) {
  cues_.push_back({at, std::move(fn)});
  duration_ = std::max(duration_, at);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) {
    if (loops_ > 0)
      GotoElapsed(delay_ + duration_ * static_cast<float>(loops_));
    else
      ApplyRound(0, 1.0f);  // an endless tween has no end to reach: show the end of one round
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

std::unique_ptr<Tween> TweenManager::Adopt(Tween& t) {
  auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](auto& p) { return p.get() == &t; });
  if (it == tweens_.end()) return nullptr;
  return std::move(*it);  // leaves a null slot: Update may be walking the list
}

}  // namespace Engine
