/*
 * Checks how a text field gains and loses focus, takes typed text and keys, and reports its
 * changes. A press through the event system focuses the field, after which the static InjectText
 * and InjectKey calls reach whichever field has focus. FieldScene gathers what onValueChanged and
 * onEndEdit deliver, so the tests can compare both the text and the notices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_scene.h"

using namespace Engine;
using UiTest::UiScene;

namespace {
// The field spans x 100 to 500 and y 100 to 200.
constexpr Vec2 kOnField{200, 150};

// A name field with its text and placeholder, and a log of its notices.
struct FieldScene : UiScene {
  std::vector<std::string> changes, ends;
  Object& canvas = MakeCanvas("c");
  Object& object = Box(canvas, "field", {100, 100, 400, 100});
  InputField& field = object.AddComponent<InputField>();
  Text& shown = object.AddChild("text").AddComponent<Text>();
  Text& placeholder = object.AddChild("placeholder").AddComponent<Text>();
  FieldScene() {
    field.textComponent = &shown;
    field.placeholder = &placeholder;
    field.onValueChanged.Subscribe([this](std::string t) { changes.push_back(t); });
    field.onEndEdit.Subscribe([this](std::string t) { ends.push_back(t); });
    // Something else to touch, well below the field, for ending an edit.
    Box(canvas, "elsewhere", {100, 600, 100, 100});
  }
};

TEST(InputField, ClickFocusesTypingEditsAndEnterEnds) {
  FieldScene s;
  InputField::InjectText("ignored");  // nothing is focused yet
  s.Gesture({kOnField});
  ASSERT_EQ(InputField::Focused(), &s.field);
  InputField::InjectText("Ana");
  InputField::InjectText("ï");
  InputField::InjectKey("backspace");  // removes the whole two-byte letter
  InputField::InjectText("s");
  EXPECT_EQ(s.field.text, "Anas");
  EXPECT_EQ(s.shown.text, "Anas");
  EXPECT_FALSE(s.placeholder.enabled());
  InputField::InjectKey("return");
  EXPECT_EQ(InputField::Focused(), nullptr);
  // One notice for each edit: the backspace gives "Ana" a second time, and the text injected
  // before the focus is absent.
  EXPECT_EQ(s.changes, (std::vector<std::string>{"Ana", "Anaï", "Ana", "Anas"}));
  EXPECT_EQ(s.ends, (std::vector<std::string>{"Anas"}));
}

TEST(InputField, TypedTextIsCutToTheLimitAndCleanedOfBadInput) {
  // With limit 3, "ñañ" fits although it takes five bytes. In the broken case 0xC3 announces a
  // two-byte letter but "(" cannot continue it, so only 0xC3 is dropped and "(" stays; 0xF0 0x9F
  // is a four-byte letter cut short. The bytes ED A0 80 would encode U+D800, which UTF-8 does not
  // allow.
  struct Case {
    const char* what;
    int limit;
    std::string typed;
    std::string text;
    bool logsError;
  } cases[] = {
      {"limit counts characters, not bytes", 3, "ñañu", "ñañ", false},
      {"control characters are dropped", 0, "a\nb\tc\x7f", "abc", false},
      {"broken UTF-8 is dropped with a log line", 0, "a\xC3(b\xF0\x9F", "a(b", true},
      {"a surrogate half is broken UTF-8", 0, "x\xED\xA0\x80y", "xy", true},
  };
  for (const Case& c : cases) {
    FieldScene s;
    s.field.characterLimit = c.limit;
    s.Gesture({kOnField});
    Log::Clear();
    InputField::InjectText(c.typed);
    // With a limit the field is already full, so "more" must add nothing.
    InputField::InjectText(c.limit > 0 ? "more" : "");
    EXPECT_EQ(s.field.text, c.text) << c.what;
    EXPECT_EQ(!Log::Lines().empty(), c.logsError) << c.what;
  }
}

TEST(InputField, TouchElsewhereEndsTheEditAndHidingDropsFocus) {
  FieldScene s;
  s.rt.StepFrames(1);
  EXPECT_TRUE(s.placeholder.enabled());
  s.Gesture({kOnField});
  InputField::InjectText("Bo");
  s.Gesture({{150, 650}});
  EXPECT_EQ(InputField::Focused(), nullptr);
  EXPECT_EQ(s.ends, (std::vector<std::string>{"Bo"}));

  s.Gesture({kOnField});
  s.object.SetActive(false);
  EXPECT_EQ(InputField::Focused(), nullptr);
  // Still one: hiding the field drops the focus without a second end notice.
  EXPECT_EQ(s.ends.size(), 1u);
}

TEST(InputField, TextSetByCodeShowsByTheNextFrame) {
  FieldScene s;
  // Assigning the member directly raises no change notice, and the shown text follows in a frame.
  s.field.text = "Kim";
  s.rt.StepFrames(1);
  EXPECT_EQ(s.shown.text, "Kim");
  EXPECT_FALSE(s.placeholder.enabled());
  // SetText works at once, with no frame stepped, and raises the only change notice in this test.
  s.field.SetText("");
  EXPECT_TRUE(s.placeholder.enabled());
  EXPECT_EQ(s.changes, (std::vector<std::string>{""}));
}

}  // namespace
