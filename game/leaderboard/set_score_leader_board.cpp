#include "game/leaderboard/set_score_leader_board.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Project::Game {
namespace {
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
    if (points == kNameLength - 1) cut = i;
    if (++points > kNameLength) return name.substr(0, cut) + "\xE2\x80\xA6";  // an ellipsis
  }
  return name;
}

std::string SetScoreLeaderBoard::RefusalText(RenameOutcome outcome) {
  switch (outcome) {
    case RenameOutcome::Accepted: return "";
    case RenameOutcome::Refused: return "That name was not accepted. Try another.";
    case RenameOutcome::NotReached: return "No connection: the name was not changed.";
  }
  return "";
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
  if (Engine::Text* n = userName.get()) n->text = DisplayName(name);
  if (Engine::Text* s = userScore.get()) s->text = std::to_string(score);
}

}  // namespace Project::Game
