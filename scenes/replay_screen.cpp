/*
 * Builds the replay popup and hands its changing parts to a ReplayViewer component on the same
 * screen object. The template first gives the viewer its three looks, then the helpers create the
 * board's 100 cells, three tray grids and two pace buttons, storing the image pointers in the
 * viewer's arrays as they go. The looks have to be set before the board is built, since each cell
 * starts out with emptyLook.
 */
#include "scenes/replay_screen.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/text.h"
#include "game/board/board_art.h"
#include "game/screens/replay_viewer.h"
#include "game/shapes/block_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using Project::Game::ReplayViewer;

constexpr float kCell = 68, kGap = 4;       // the board's cells
constexpr float kTrayCell = 30, kTrayGap = 3;

void Board(Engine::Object& body, ReplayViewer& viewer) {
  // Ten cells and the nine gaps between them: 10 * 68 + 9 * 4 = 716. The node is 24 larger, which
  // leaves a rim of 12 on each side.
  const float side = 10 * kCell + 9 * kGap;
  Engine::Object& board = UiKit::Node(body, "Board", {side + 24, side + 24}, {0, 150});
  UiKit::ImageOn(board, nullptr, Engine::Color::Hex(0x161a3a));
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) {
      // Cell centres are measured from the middle of the board with y pointing up, so row 0 is the
      // top one: cell (0, 0) lands at (-324, 324) and cell (9, 9) at (324, -324).
      const Engine::Vec2 at{-side / 2 + kCell / 2 + c * (kCell + kGap), side / 2 - kCell / 2 - r * (kCell + kGap)};
      viewer.cells[static_cast<std::size_t>(r * 10 + c)] =
          &UiKit::Picture(board, "Cell" + std::to_string(r * 10 + c), viewer.emptyLook, {kCell, kCell}, at);
    }
}

void Tray(Engine::Object& body, ReplayViewer& viewer) {
  const float side = ReplayViewer::kTraySide * kTrayCell + (ReplayViewer::kTraySide - 1) * kTrayGap;
  for (int slot = 0; slot < 3; ++slot) {
    // The slots are centred at x = -240, 0 and 240.
    Engine::Object& grid = UiKit::Node(body, "Slot" + std::to_string(slot), {side, side}, {(slot - 1) * 240.0f, -360});
    for (int i = 0; i < ReplayViewer::kTraySide * ReplayViewer::kTraySide; ++i) {
      const int r = i / ReplayViewer::kTraySide, c = i % ReplayViewer::kTraySide;
      const Engine::Vec2 at{-side / 2 + kTrayCell / 2 + c * (kTrayCell + kTrayGap), side / 2 - kTrayCell / 2 - r * (kTrayCell + kTrayGap)};
      // The zero alpha keeps a tray cell invisible until its colour is changed.
      viewer.trayCells[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)] =
          &UiKit::Picture(grid, "Block" + std::to_string(i), nullptr, {kTrayCell, kTrayCell}, at, {1, 1, 1, 0});
    }
  }
}

void Pace(Engine::Object& body, ReplayViewer& viewer) {
  Engine::LinearLayout& row = UiKit::Row(body, "Pace", 40, {0, -600});
  UiKit::OnClick(UiKit::Tag(UiKit::SecondaryButton(row.object(), "btn-replay-normal", "NORMAL", {320, 120}, {}, Icon::Play),
                            "txt-replay-normal"),
                 viewer, &ReplayViewer::Normal);
  UiKit::OnClick(UiKit::Tag(UiKit::PrimaryButton(row.object(), "btn-replay-fast", "FAST", {320, 120}, {}, Icon::Play),
                            "txt-replay-fast"),
                 viewer, &ReplayViewer::Fast);
  // Runs after both buttons are added, so that the row places the two of them.
  row.Layout();
}
}  // namespace

Engine::Prefab ReplayScreen::Template() {
  return {"Replay", [](Engine::Object& screen) {
            UiKit::Popup popup = UiKit::PopupPanel(screen, "LAST GAME", {900, 1640});
            UiKit::Tag(popup.title, "txt-replay-title");
            popup.panel.localPosition.y = 70;  // clear of the banner advert at the bottom
            auto& viewer = screen.AddComponent<ReplayViewer>();
            // The looks are only looked up here, not painted, so the board and block art must
            // already be registered when the template runs.
            viewer.emptyLook = Engine::SpriteLibrary::Find(Project::Game::BoardArt::kPlainTile);
            viewer.filledLook = Engine::SpriteLibrary::Find(Project::Game::BlockArt::kSapphire);
            viewer.placedLook = Engine::SpriteLibrary::Find(Project::Game::BlockArt::kEmerald);
            UiKit::Tag(UiKit::Label(popup.body, "ScoreLabel", "SCORE", 36, UiKit::kTextDim, {-200, 600}, false), "txt-score");
            viewer.score = &UiKit::Label(popup.body, "ScoreText", "0", 64, UiKit::kGold, {60, 600});
            Board(popup.body, viewer);
            Tray(popup.body, viewer);
            viewer.progress = &UiKit::Label(popup.body, "Progress", "", 38, UiKit::kTextDim, {0, -480}, false);
            viewer.progress->object().sizeDelta.x = 760;
            Pace(popup.body, viewer);
          }};
}

}  // namespace Scenes
