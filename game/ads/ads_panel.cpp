/*
 * Switches and reads the cover object; with none assigned, switching does nothing and CoverOn
 * returns false.
 */
#include "game/ads/ads_panel.h"

namespace Project::Game {

void AdsPanel::SetCover(bool on) const {
  if (Engine::Object* cover = adsPanel.get()) cover->SetActive(on);
}

bool AdsPanel::CoverOn() const {
  const Engine::Object* cover = adsPanel.get();
  return cover && cover->activeSelf();
}

}  // namespace Project::Game
