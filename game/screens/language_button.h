#pragma once
// LanguageButton: one language of the language screen: its flag and name, a check mark on the language in
// use (which stands first in the list), and a click that switches to it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/langauge.h"

namespace Project::Game {

/// A button of the language screen.
class LanguageButton : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> btnLanguage;       ///< its button
  std::string LanguageCode;                      ///< the language it chooses
  Engine::Ref<Engine::Object> checkMarkImage;    ///< shown on the language in use
  Engine::Ref<Engine::Image> FlagImage;          ///< the flag
  Engine::Ref<Engine::Text> txtLanguageName;     ///< the language's name

  /// Takes its own button (unless its template named the one to use).
  void OnCreate() override;
  /// Shows a language: its flag, its code and its name.
  void SetLangugaeDetail(const Langauge& language);
  /// Marks itself when its language is in use; with moveFirst it also goes first in the list.
  void OnStart() override;
  /// Follows language changes; attaches the click once.
  void OnEnable() override;
  /// Stops following.
  void OnDisable() override;
  /// Switches to its language (while touches are accepted).
  void OnClick();

 private:
  void Mark(const std::string& code, bool moveFirst);
  /// Marks the language in use and moves its button first.
  void MarkInUse();

  bool attached_ = false;
  Engine::Event<std::string>::Token listening_ = 0;
};

}  // namespace Project::Game
