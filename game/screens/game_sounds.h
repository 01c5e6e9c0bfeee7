#pragma once
// GameSounds: the game's sound effects, each designed here from the synthesiser and asked for by name,
// and the background music (composed by BackgroundScore). Each clip is made once and shared. Making them
// all takes longer than a start-up can spare, so a scene asks for its clips ahead: it gets them at once,
// silent, and SoundMaker fills them in small pieces over the first frames, before any of them is needed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Project::Game {

/// The named library of synthesised sound effects.
class GameSounds {
 public:
  static constexpr const char* kPlace = "place";                   ///< a shape set down on the board
  static constexpr const char* kNotPlaced = "not_placed";          ///< a shape sliding back to the tray
  static constexpr const char* kLift = "lift";                     ///< a shape picked up from the tray
  static constexpr const char* kLineClear1 = "line_clear_1";       ///< one line cleared
  static constexpr const char* kLineClear2 = "line_clear_2";       ///< two lines cleared
  static constexpr const char* kLineClear3 = "line_clear_3";       ///< three lines cleared
  static constexpr const char* kLineClear4 = "line_clear_4";       ///< four or more lines cleared
  static constexpr const char* kBreakGood = "break_good";          ///< extra sound of "Good" (two lines)
  static constexpr const char* kBreakGreat = "break_great";        ///< extra sound of "Great" (three lines)
  static constexpr const char* kBreakExcellent = "break_excellent";///< extra sound of "Excellent" (five or more)
  static constexpr const char* kBreakAmazing = "break_amazing";    ///< extra sound of "Amazing" (four lines)
  static constexpr const char* kGameOver = "game_over";            ///< the game is lost
  static constexpr const char* kBlockOver = "block_over";          ///< the board greying out after it
  static constexpr const char* kClick = "click";                   ///< a button press
  static constexpr const char* kStart = "start";                   ///< the play button of the menu
  static constexpr const char* kCoinFly = "coin_fly";              ///< coins flying to the balance
  static constexpr const char* kCoinSpend = "coin_spend";          ///< coins paid for a prop
  static constexpr const char* kChest = "chest";                   ///< the gold chest appearing
  static constexpr const char* kMusic = "background_music";        ///< the background music (not an effect)

  /// Every effect name, in a fixed order.
  static const std::vector<std::string>& Names();
  /// The line-clear sound for a number of cleared lines (1..4; more counts as 4), or null below 1.
  static const char* LineClearName(int lines);
  /// The extra break sounds in the order of AudioManager.breakLineSound (Good, Great, Excellent, Amazing).
  static const std::vector<std::string>& BreakLineNames();
  /// Freshly made samples of a named effect (stereo, 44100 Hz); empty for an unknown name.
  static std::vector<std::int16_t> Make(const std::string& name);
  /// The shared clip of a named effect, made now if it is not made yet; null with a log line for an unknown name.
  static std::shared_ptr<Engine::AudioClip> Clip(const std::string& name);
  /// The shared clip of a named effect, handed out silent and made later by MakePending (or Clip).
  static std::shared_ptr<Engine::AudioClip> Ahead(const std::string& name);
  /// Ahead for several effects, in the order given.
  static std::vector<std::shared_ptr<Engine::AudioClip>> Ahead(const std::vector<std::string>& names);
  /// The shared clip of the background music, silent until MakePending has rendered it.
  static std::shared_ptr<Engine::AudioClip> Music();
  /// Makes what was asked for ahead, for about budgetMilliseconds (at least one piece); true when nothing is left.
  static bool MakePending(double budgetMilliseconds);
  /// Makes everything asked for ahead, now.
  static void FinishPending();
  /// True while something asked for ahead is not made yet.
  static bool HasPending();
};

}  // namespace Project::Game
