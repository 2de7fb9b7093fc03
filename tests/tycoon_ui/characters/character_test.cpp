/*
 * Tests how a character's line is chosen and said, that the advisors have as many phrases as their
 * enums have values, and what plays before the city is reached. The last test uses the framework
 * fixture, because it watches the splash and then restarts.
 */
#include "engine/ui/graphics/text.h"
#include "support/in_city_test.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

using CharacterTest = test::InCityTest;
using IntroTest = test::FrameworkTest;

TEST_F(CharacterTest, ALineIsItsTermIfItHasOneAndAMissingLineIsNotSaid) {
  CharacterData data;
  data.phrases = {"Plain", "Replaced", "Beyond the terms"};
  // Two terms for three phrases: the empty one falls back to "Plain", the second shows its own
  // text "OK", and index 2 lies past the list, so its phrase is used.
  data.translatedPhrases = {Term{}, Term{"General/Ok"}};
  EXPECT_EQ(data.Line(0), "Plain");
  EXPECT_EQ(data.Line(1), "OK");
  EXPECT_EQ(data.Line(2), "Beyond the terms");

  Character{data}.Say(3);
  EXPECT_THAT(Ui().OpenPopups(), testing::IsEmpty());
}

TEST_F(CharacterTest, TheAdvisorsHaveALineForEveryPhrase) {
  const CharacterController& cast = *CharacterController::instance;
  EXPECT_EQ(cast.manager.data->phrases.size(), EnumValues<Character::PhraseManager>().size());
  EXPECT_EQ(cast.bigBoss.data->phrases.size(), EnumValues<Character::PhraseBigBoss>().size());
  EXPECT_EQ(cast.driver1.data->phrases.size(), EnumValues<Character::PhraseDriver1>().size());
}

TEST_F(IntroTest, ItLeadsToTheCityAndInTheFirstSessionOnlyToTheOpeningLines) {
  const auto dialogue = [] {
    return UIController::instance->FindPopup(PopupType::CharacterDialogue);
  };
  const auto watchIntro = [&] {
    RunFor(3);
    EXPECT_EQ(Flow().currentGameMode, GameController::Mode::Splash);
    RunFor(1.5);
    EXPECT_EQ(Flow().currentLevel, "QTV_Tycoon1v2");
  };

  watchIntro();
  std::string initials;
  // Hiding a line lets the next one open, so the loop ends after the last; each adds its
  // subtitle's first letter.
  for (; dialogue(); dialogue()->Hide()) initials += dialogue()->subtitle->GetText().front();
  EXPECT_EQ(initials, "GAGAGAGG");

  RestartGame();
  watchIntro();
  EXPECT_FALSE(dialogue());
}

}  // namespace
}  // namespace game
