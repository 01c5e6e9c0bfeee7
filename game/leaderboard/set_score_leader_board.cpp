/*
 * Fills in one leaderboard row and cuts the name so that it ends before the score. A medal row and
 * a numbered row differ only in which of the two widgets is shown; both end in SetCommon, which
 * writes the score before it calls ShowName. That order matters, because NameRoom measures the
 * score text already in its label. Each widget is tested before use, so a row that lacks one still
 * fills in the others.
 */
#include "game/leaderboard/set_score_leader_board.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/localization_manager.h"

namespace Project::Game {
namespace {
// Switches the object that carries the component, not just the component; an empty reference
// changes nothing.
template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
  if (T* p = part.get()) p->object().SetActive(shown);
}
}  // namespace

std::string SetScoreLeaderBoard::DisplayName(const std::string& name) {
  // Counts code points by their lead bytes, so a cut never splits a character.
  std::size_t points = 0, cut = name.size();
  for (std::size_t i = 0; i < name.size(); ++i) {
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    // At this point points counts the characters before this one, so the cut falls in front of the
    // 16th. A name of 17 characters becomes 15 plus the ellipsis, while one of exactly 16 never
    // reaches the return below and stays whole.
    if (points == kNameLength - 1) cut = i;
    if (++points > kNameLength) return name.substr(0, cut) + "\xE2\x80\xA6";  // an ellipsis
  }
  return name;
}

std::string SetScoreLeaderBoard::RefusalText(RenameOutcome outcome) {
  switch (outcome) {
    case RenameOutcome::Accepted: return "";
    case RenameOutcome::Refused:
      return LocalizationManager::Localized("txt-name-refused", "That name was not accepted. Try another.");
    case RenameOutcome::NotReached:
      return LocalizationManager::Localized("txt-name-not-reached", "No connection: the name was not changed.");
  }
  return "";
}

std::string SetScoreLeaderBoard::FitName(const std::string& name, const Engine::Text& label, float width) {
  const std::string shown = DisplayName(name);
  if (!(width > 0)) return shown;  // a text without a width of its own is not cut by width
  if (Engine::TextMetrics::FitWithEllipsis(shown, label.fontSize, label.bold, width) == shown) return shown;
  // Cuts the full name again instead of shown, which may already end in an ellipsis and could end
  // up with two.
  return Engine::TextMetrics::FitWithEllipsis(name, label.fontSize, label.bold, width);
}

void SetScoreLeaderBoard::StatusGameObject(bool shown) { object().SetActive(shown); }

void SetScoreLeaderBoard::SetBackground(const Engine::Sprite* sprite) {
  if (Engine::Image* bar = barBackground.get()) bar->sprite = sprite;
}

void SetScoreLeaderBoard::SetDataUserOnTop3(const Engine::Sprite* medal, const Engine::Sprite* avatar,
                                            const std::string& name, std::int32_t score) {
  Show(topImage, true);
  if (Engine::Image* m = topImage.get()) m->sprite = medal;
  Show(userRank, false);
  SetCommon(avatar, name, score);
}

void SetScoreLeaderBoard::SetDataUser(std::int32_t rank, const Engine::Sprite* avatar, const std::string& name,
                                      std::int32_t score) {
  Show(topImage, false);
  Show(userRank, true);
  SetDataPlayer(rank, avatar, name, score);
}

void SetScoreLeaderBoard::SetDataPlayer(std::int32_t rank, const Engine::Sprite* avatar, const std::string& name,
                                        std::int32_t score) {
  if (Engine::Text* r = userRank.get()) r->text = std::to_string(rank);
  SetCommon(avatar, name, score);
}

void SetScoreLeaderBoard::SetCommon(const Engine::Sprite* avatar, const std::string& name, std::int32_t score) {
  if (Engine::Image* a = userAvatar.get()) a->sprite = avatar;
  if (Engine::Text* s = userScore.get()) s->text = std::to_string(score);
  ShowName(name);
}

void SetScoreLeaderBoard::ShowName(const std::string& name) {
  Engine::Text* n = userName.get();
  if (!n) return;
  n->text = FitName(name, *n, NameRoom());
}

float SetScoreLeaderBoard::NameRoom() const {
  const Engine::Text* n = userName.get();
  if (!n) return 0;
  const Engine::Object& box = n->object();
  float room = box.sizeDelta.x;
  // Zero tells FitName to skip the width cut, which leaves only the limit on characters.
  if (!(room > 0)) return 0;
  // The name runs from its rectangle's left edge and stops a gap before where the score's digits begin.
  if (const Engine::Text* s = userScore.get()) {
    const Engine::Object& score = s->object();
    // Takes localPosition as the centre of each box, both in the same coordinates, and the score
    // as flush right. With the score box's right edge at 200, digits 90 wide and the name's left
    // edge at -100, the room is 200 - 90 - 24 + 100 = 186.
    const float scoreRight = score.localPosition.x + score.sizeDelta.x / 2;
    const float digits = Engine::TextMetrics::Width(s->text, s->fontSize, s->bold);
    const float nameLeft = box.localPosition.x - box.sizeDelta.x / 2;
    room = std::min(room, scoreRight - digits - kNameScoreGap - nameLeft);
  }
  return std::max(room, 0.0f);
}

}  // namespace Project::Game
