/*
 * Opens the scene that sceneID picks from the build list once its preparation is done. OnStart
 * resolves the name and counts the registered steps, so steps have to be added before then;
 * OnUpdate runs them and moves the bar until Progress reaches kReady. The steps sit in one map
 * shared by all instances.
 */
#include "game/screens/load_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Project::Game {

std::map<std::string, std::vector<std::function<void()>>>& LoadScene::Preparations() {
  static std::map<std::string, std::vector<std::function<void()>>> steps;
  return steps;
}

void LoadScene::AddPreparation(const std::string& scene, std::function<void()> step) {
  Preparations()[scene].push_back(std::move(step));
}

void LoadScene::ClearPreparations() { Preparations().clear(); }

void LoadScene::OnStart() {
  // A bad index leaves target_ empty, and OnUpdate then returns at once on every frame.
  if (sceneID < 0 || static_cast<std::size_t>(sceneID) >= buildScenes.size()) {
    Engine::LogError("LoadScene: no scene at build index " + std::to_string(sceneID));
    return;
  }
  target_ = buildScenes[static_cast<std::size_t>(sceneID)];
  auto it = Preparations().find(target_);
  total_ = it == Preparations().end() ? 0 : it->second.size();
  ShowProgress(0);
}

void LoadScene::OnUpdate() {
  if (target_.empty() || opened_) return;
  // Steps stay in the map after they run, so a later load of the same scene runs them again.
  if (done_ < total_) Preparations()[target_][done_++]();
  elapsed_ += Engine::Time::unscaledDeltaTime();
  const float progress = Progress();
  ShowProgress(progress);
  if (progress >= kReady) {
    opened_ = true;
    runtime().scenes().LoadScene(target_);
  }
}

float LoadScene::Progress() const {
  const float work = total_ == 0 ? 1.0f : static_cast<float>(done_) / static_cast<float>(total_);
  // The slower of work and time decides: 1 of 4 steps after 0.4 s gives min(0.25, 0.5), so 0.225,
  // shown as 25%.
  return kReady * std::min(work, std::min(1.0f, elapsed_ / kMinSeconds));
}

void LoadScene::ShowProgress(float progress) {
  const float p = std::clamp(progress / kReady, 0.0f, 1.0f);
  if (Engine::Image* bar = LoadingImg.get()) bar->fillAmount = p;
  // Whole percent, halves rounded up: 0.45 of 0.9 reads "50%".
  if (Engine::Text* text = progressText.get()) text->text = std::to_string(std::lround(p * 100)) + "%";
}

}  // namespace Project::Game
