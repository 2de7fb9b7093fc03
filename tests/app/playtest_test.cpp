/*
 * Runs short play scripts in the control_board scene and compares the text that they return, or
 * the message of the PlaytestError that stops them. A Witness spawned into the running game counts
 * the input that reaches it and notes pauses and quits in the fixture's list. Scripts read its
 * counts and trigger its action by the names that it registers, so one script can both give an
 * input and check its effect.
 */
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "support/game_test.h"

namespace test {
namespace {

using engine::Input;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what reaches the game.
class Witness : public engine::Component {
 public:
  // These names are what scripts write after the type, as in "get Witness.keyFrames" or "call
  // Witness.Break".
  static void Describe(engine::Schema<Witness>& schema) {
    schema.Readout("pedalFrames", &Witness::pedalFrames);
    schema.Readout("keyFrames", &Witness::keyFrames);
    schema.Readout("wheelNotches", &Witness::wheelNotches);
    schema.Action("Break", [](Witness& witness) { witness.isBroken = true; });
  }

  // Adds one for each frame in which the control is held, so a count is a duration: at 60 frames a
  // second, 0.5 s gives 30 and 0.25 s gives 15.
  void OnUpdate() override {
    pedalFrames += Input::Get().Virtual().IsHeld("Action");
    keyFrames += Input::Get().IsHeld(engine::Key::Digit1);
    wheelNotches += Input::Get().Wheel();
    // The flag is cleared before the throw, so one Break fails one update and not all that follow.
    if (std::exchange(isBroken, false)) throw std::runtime_error("broken on purpose");
  }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

  // Must be set before the first pause or quit, since Note uses it unchecked.
  std::vector<std::string>* notes = nullptr;

 private:
  void Note(const char* what) const {
    notes->push_back(fmt::format("{} at {}h", what, engine::WallClock::Get().Now().Hour()));
  }

  int pedalFrames = 0;
  int keyFrames = 0;
  float wheelNotches = 0;
  bool isBroken = false;
};

class PlaytestTest : public GameTest {
 protected:
  PlaytestTest() { launch.firstScene = "control_board"; }

  void SetUp() override {
    GameTest::SetUp();
    Spawn<Witness>()->notes = &notes;
  }

  // Catches a PlaytestError alone; any other exception ends the test.
  std::string FailureOf(const std::string& script) {
    try {
      Play(script);
    } catch (const PlaytestError& error) {
      return error.what();
    }
    return "no failure";
  }

  std::vector<std::string> notes;
};

TEST_F(PlaytestTest, GesturesReachTheControls) {
  // Only get, texts and tree add output here. The second wheel reading is -5.0 because the counter
  // sums both turns of -2.5, and "zoë *" finds the typed text whatever its case.
  EXPECT_EQ(Play(R"(
    tap Board/Light Switch  # names may hold spaces
    until Lamp 1
    hold Pedal 0.5
    get Witness.pedalFrames
    key 1 0.25
    get Witness.keyFrames
    wheel -2.5
    get Witness.wheelNotches
    tap Field
    type "Zoë \"Z\""
    key enter
    expect "zoë *"
    drag 300 750 300 450
    wheel -2.5 360 640
    get Witness.wheelNotches
    tap Pages/Second
    call Entry:Text.SetText Ann Lee
    texts
    tree List
  )"),
            "30\n15\n-2.5\n-5.0\n"
            "\"Light on\" Board/Light Switch/Label\n"
            "\"Ann Lee\" Board/Field/Entry\n"
            "List [UiRect, Clip, HitArea, ScrollView]\n"
            "  Pages [UiRect, ColumnLayout]\n"
            "    First [UiRect, Panel]\n"
            "    Second [UiRect, Panel]\n");
}

TEST_F(PlaytestTest, DismissTapsOnlyWhatIsThere) {
  // The lamp is still absent after the first dismiss, and lit after the second, which did find its
  // target.
  EXPECT_EQ(Play(R"(
    dismiss Board/Nothing Here
    absent Lamp
    dismiss Board/Light Switch
    expect Lamp
  )"),
            "");
}

TEST_F(PlaytestTest, KeptNumbersCheckWhatChanged) {
  // The first keep holds 0, so 15 key frames pass both checks. Keeping the name again replaces it
  // with 15, and the untouched pedal count matches 15 - 15 = 0.
  EXPECT_EQ(Play(R"(
    keep before Witness.keyFrames
    key 1 0.25
    check Witness.keyFrames = before + 15
    check Witness.keyFrames = 20 - 5
    keep before Witness.keyFrames
    check Witness.pedalFrames = before - 15
  )"),
            "");
}

TEST_F(PlaytestTest, RepeatRunsTheRestOfItsLineSoManyTimes) {
  EXPECT_EQ(Play(R"(
    keep before Witness.keyFrames
    repeat 3 key 1 0.25
    check Witness.keyFrames = before + 45
    repeat 2 get Witness.keyFrames
  )"),
            "45\n45\n");
}

TEST_F(PlaytestTest, WhatAPlayerCouldNotDoFails) {
  const std::pair<const char*, const char*> cases[] = {
      {"expect Lamp", "no active object"},
      {"expect Switch", "no active object"},
      {"expect \"Light\"", "shows \"Light on\""},
      {"absent \"LIGHT ON\"", "is there"},
      {"until Lamp 0.5", "after 0.5 s"},
      {"tap Second", "off the screen"},
      {"tap Far Crate", "off the screen"},
      {"drag 0 0 900 0", "off the screen"},
      {"wheel 1 900 0", "off the screen"},
      {"wheel 1 360", "Y is missing"},
      {"repeat 0 wait 1", "whole number"},
      {"repeat 2.5 wait 1", "whole number"},
      {"repeat 2 quit", "cannot be repeated"},
      {"repeat 2 wait", "SECONDS is missing"},
      {"type hello", "no field"},
      {"hold Pedal", "SECONDS is missing"},
      {"wait soon", "must be a number"},
      {"wait 1 2", "one word too many"},
      {"tap \"Light on", "quote"},
      {"key Hyper", "no key Hyper"},
      {"get Witness.mood", "no field mood"},
      {"check Witness.keyFrames = 1", "Witness.keyFrames is 0, not 1"},
      {"check Witness.keyFrames 0", "= must follow"},
      {"check Witness.keyFrames = 0 * 1", "* is neither + nor -"},
      {"check Witness.keyFrames = later", "no kept name"},
      {"keep a.b Witness.keyFrames", "no dot"},
      {"call Nobody.Act", "there is no Nobody"},
      {"call Text.SetText", "takes an argument"},
      {"include nowhere.play", "cannot read"},
      {"\ndance", "script:2: dance"},
  };
  for (const auto& [script, reason] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(reason));

  // Raised only after the table, as it covers what later taps aim at.
  engine::FindObject("Curtain", engine::Inactive::Include)->SetActive(true);
  EXPECT_THAT(FailureOf("tap \"Light on\""), HasSubstr("covered by Board/Curtain"));
  EXPECT_THAT(FailureOf("tap Crate"), HasSubstr("covered by Board/Curtain"));
}

TEST_F(PlaytestTest, ATextInTheWorldCountsWhileTheCameraShowsIt) {
  // Hides the board's own texts, which would otherwise be listed too.
  engine::FindObject("Board")->SetActive(false);
  // Only the first sign counts, listed without its tags and in capitals. Each other one is ruled
  // out by a single property: its place, scale, layer, zero alpha or disabled component.
  Spawn(R"({"name": "Signs", "children": [
    {"name": "Price", "components": [{"type": "WorldText", "text": "<b>Build</b> 5", "upperCase": true}]},
    {"position": [100, 0, 0], "components": [{"type": "WorldText", "text": "Aside"}]},
    {"position": [0, 0, -20], "components": [{"type": "WorldText", "text": "Behind"}]},
    {"scale": 0, "components": [{"type": "WorldText", "text": "Shrunk"}]},
    {"layer": "UI", "components": [{"type": "WorldText", "text": "On another layer"}]},
    {"components": [{"type": "WorldText", "text": "Faded", "color": "#FFFFFF00"}]},
    {"components": [{"type": "WorldText", "text": "Off", "enabled": false}]}]})");
  EXPECT_EQ(Play("tap \"build *\"\ntexts"), "\"BUILD 5\" Signs/Price\n");
}

TEST_F(PlaytestTest, AnEngineErrorFailsTheLineThatCausedIt) {
  EXPECT_THAT(FailureOf("wait 1\ncall Witness.Break\nwait 1"),
              testing::AllOf(HasSubstr("script:2"), HasSubstr("broken on purpose")));
  TakeEngineErrors();
}

TEST_F(PlaytestTest, AwayAndRestartTellTheGameAsADeviceWould) {
  // 7200 seconds are two hours, hence 12h to 14h.
  Play("away 7200\nrestart");
  EXPECT_THAT(notes, ElementsAre("pause at 12h", "resume at 14h", "quit at 14h"));

  world->RequestQuit();
  EXPECT_THAT(FailureOf("wait 1"), HasSubstr("the game has quit"));
}

TEST_F(PlaytestTest, AShotIsAPng) {
  Shot(DataPath() / "shot.png");
  // A PNG file starts with the byte 0x89 and these three letters; the escape ends at P, which is
  // no hex digit.
  EXPECT_THAT(ReadFile("shot.png"), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace test
