/*
 * Builds the statistics popup as a prefab whose build function fills a screen object. UiKit
 * supplies the panel, and the totals and the mode table are placed in its body by fixed offsets
 * from the centre. The number texts start as placeholders, and pointers to them go into the
 * StatisticsPanel component on the screen, so its holder reaches them without searching the tree.
 * That component has to be added before the totals and the table are built, because their texts
 * are stored in it.
 */
#include "scenes/statistics_screen.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/game_mode.h"
#include "game/screens/statistics_panel.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using Project::Game::StatisticsPanel;

constexpr float kWidth = 760;

// A line of the totals: its name at the left, its number in gold at the right.
Engine::Text& Total(Engine::Object& body, const char* name, const char* tag, const char* english, float y) {
  Engine::Object& row = UiKit::Node(body, name, {kWidth, 90}, {0, y});
  UiKit::Picture(row, "Strip", nullptr, {kWidth, 84}, {}, Engine::Color::Hex(0x1c2148, 0.9f));
  // The label's box is 460 wide round -130, so it covers -360 to 100; the value's 260 round 230
  // covers 100 to 360. They meet without overlapping, so widening one means narrowing the other.
  Engine::Text& label = UiKit::Tag(UiKit::Label(row, "Label", english, 40, UiKit::kTextDim, {-kWidth / 2 + 250, 0}, false), tag);
  label.object().sizeDelta.x = 460;
  label.alignment = Engine::TextAnchor::MiddleLeft;
  Engine::Text& value = UiKit::Label(row, "Value", "0", 48, UiKit::kGold, {kWidth / 2 - 150, 0});
  value.object().sizeDelta.x = 260;
  value.alignment = Engine::TextAnchor::MiddleRight;
  return value;
}

// The table's columns: mode, games, best, average.
constexpr float kColumnX[] = {-230, 20, 170, 310};

// The column indexes kColumnX unchecked, so it must be 0 to 3.
Engine::Text& Cell(Engine::Object& row, const char* name, const std::string& text, int column, Engine::Color color,
                   bool bold = false) {
  Engine::Text& t = UiKit::Label(row, name, text, 36, color, {kColumnX[column], 0}, bold);
  t.object().sizeDelta.x = column == 0 ? 290 : 150;
  if (column == 0) t.alignment = Engine::TextAnchor::MiddleLeft;
  return t;
}

void ModeTable(Engine::Object& body, StatisticsPanel& panel) {
  Engine::Object& head = UiKit::Node(body, "TableHead", {kWidth, 60}, {0, -10});
  UiKit::Tag(Cell(head, "Mode", "MODE", 0, UiKit::kTextDim), "txt-stats-mode");
  UiKit::Tag(Cell(head, "Games", "GAMES", 1, UiKit::kTextDim), "txt-stats-games");
  UiKit::Tag(Cell(head, "Best", "BEST", 2, UiKit::kTextDim), "txt-stats-best");
  UiKit::Tag(Cell(head, "Average", "AVERAGE", 3, UiKit::kTextDim), "txt-stats-average");
  UiKit::Picture(body, "TableRule", nullptr, {kWidth, 3}, {0, -45}, Engine::Color::Hex(0x4a5290, 0.8f));
  static constexpr struct {
    const char* tag;
    const char* english;
  } kModes[] = {{"txt-mode-classic", "CLASSIC"}, {"txt-mode-timed", "TIMED"}, {"txt-mode-blast", "BLAST"},
                {"txt-mode-advance", "ADVANCE"}, {"txt-mode-challenge", "CHALLENGE"}};
  // kModes is read with the index of panel.modes, so both must keep the same order, and
  // panel.modes may hold at most five entries unless kModes grows too.
  for (std::size_t i = 0; i < panel.modes.size(); ++i) {
    // Rows of 84 step by 96, leaving 12 between them. The fifth is centred at -484 and ends at
    // -526, just inside the body's lower edge at -545.
    const float y = -100 - static_cast<float>(i) * 96;
    Engine::Object& row = UiKit::Node(body, std::string("Mode-") + kModes[i].english, {kWidth, 84}, {0, y});
    if (i % 2 == 0) UiKit::Picture(row, "Strip", nullptr, {kWidth, 84}, {}, Engine::Color::Hex(0x1c2148, 0.6f));
    UiKit::Tag(Cell(row, "Name", kModes[i].english, 0, UiKit::kText, true), kModes[i].tag);
    panel.modes[i].games = &Cell(row, "Games", "0", 1, UiKit::kText);
    panel.modes[i].best = &Cell(row, "Best", "-", 2, UiKit::kGold, true);
    panel.modes[i].average = &Cell(row, "Average", "-", 3, UiKit::kText);
  }
}
}  // namespace

Engine::Prefab StatisticsScreen::Template() {
  return {"Statistics", [](Engine::Object& screen) {
            UiKit::Popup popup = UiKit::PopupPanel(screen, "STATISTICS", {880, 1300});
            UiKit::Tag(popup.title, "txt-statistics");
            popup.panel.localPosition.y = 60;  // clear of the banner advert at the bottom
            auto& panel = screen.AddComponent<StatisticsPanel>();
            panel.games = &Total(popup.body, "GamesPlayed", "txt-stats-games-played", "Games played", 420);
            panel.lines = &Total(popup.body, "LinesCleared", "txt-stats-lines", "Lines cleared", 320);
            panel.longestRun = &Total(popup.body, "LongestRun", "txt-stats-longest-run", "Longest clearing run", 220);
            panel.timePlayed = &Total(popup.body, "TimePlayed", "txt-stats-time", "Time played", 120);
            ModeTable(popup.body, panel);
          }};
}

}  // namespace Scenes
