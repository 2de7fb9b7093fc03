/*
 * The player's identity, balances and settings are changed through the player controller and then
 * read back, from memory, after a restart or from the saved record. Cash needs a city, so tests
 * that use it call EnterCity first, while gems count for the whole game. The consent date stored
 * as "0" brings the question back at the next start.
 */
#include "framework/statistics/stats_manager.h"
#include "support/framework_test.h"

namespace game {
namespace {

using enum CurrencyType;
using PlayerTest = test::FrameworkTest;

TEST_F(PlayerTest, IdentityPlayTimeAndPurchasesCarryOverAndTimeIsNotCountedTwice) {
  // A copy on purpose: it is compared with the player loaded after the restart.
  const Player first = ThePlayer().GetPlayer();
  EXPECT_THAT(first.nick, testing::MatchesRegex("Player [0-9]{3,7}"));
  EXPECT_EQ(first.GUID.size(), 36u);
  RunFor(32);
  ThePlayer().GetPlayer().AddPurchasedIAP("starterpack.sale");

  RestartGame();
  const Player& second = ThePlayer().GetPlayer();
  EXPECT_EQ(second.GUID, first.GUID);
  EXPECT_EQ(second.nick, first.nick);
  EXPECT_EQ(second.sessionsPlayed, 2);
  EXPECT_EQ(second.phase, 2);
  // The 32 seconds must appear once; time added again on saving or loading would give far more.
  EXPECT_NEAR(second.timePlayed, 31.5, 0.5);
  // Bought as a sale, the pack counts as owned under its plain name.
  EXPECT_TRUE(ThePlayer().IsIAPBought("starterpack"));

  // The identifier opens the player's account on the web, so it stays out of the log.
  SaveStore().SetData("Player-GUID", "0", kGlobal);
  SaveStore().SaveGame();
  // Recording starts before the restart, because the new identifier is made during it.
  const log::Recorder logged;
  RestartGame();
  const std::string fresh = ThePlayer().GetGUID();
  EXPECT_EQ(fresh.size(), 36u);
  EXPECT_NE(fresh, first.GUID);
  EXPECT_FALSE(logged.Contains(fresh));
}

TEST_F(PlayerTest, WhileTheConsentQuestionWaitsNoTimeIsPlayedAndCashHasNowhereToGo) {
  RunFor(5);
  SaveStore().SetData(DataType::GDPRDate, "0", kGlobal);
  SaveStore().SaveGame();
  Restart();
  const float before = ThePlayer().GetPlayer().timePlayed;
  RunFor(30);
  // Without consent the session does not start, so 30 seconds leave the time played as it was.
  EXPECT_FALSE(ThePlayer().GetPlayer().sessionStarted);
  EXPECT_EQ(ThePlayer().GetPlayer().timePlayed, before);

  ASSERT_EQ(Flow().currentLevel, "");
  // No level means no city to hold the cash: the gain is 0, and even spending 0 is refused.
  EXPECT_EQ(ThePlayer().AddCurrency(Cash, 10), 0);
  EXPECT_FALSE(ThePlayer().UseCurrency(Cash, 0));
  ThePlayer().SetCurrency(Cash, 5);
  EXPECT_EQ(ThePlayer().GetCurrency(Cash), 0);
  // The attempts must not create a balance under an empty city name.
  EXPECT_FALSE(SaveStore().gameState.currencies.contains(""));
}

TEST_F(PlayerTest, CashBelongsToACityAndTheOtherCurrenciesToTheGame) {
  EnterCity();
  SaveStore().SetData(DataType::CashMultiplier, "true", kGlobal);
  // The multiplier doubles the gain, and the return value is what was really added: 20 for 10.
  EXPECT_EQ(ThePlayer().AddCurrency(Cash, 10), 20);
  // The city named here is ignored for gems; they turn up in the common balance below.
  EXPECT_EQ(ThePlayer().AddCurrency(Gems, 5, "Elsewhere"), 5);
  ThePlayer().AddCurrency(RacingPoints, 7);

  EXPECT_EQ(ThePlayer().GetCurrency(Cash), 20);
  EXPECT_EQ(ThePlayer().GetCurrency(Cash, "Elsewhere"), 0);
  EXPECT_EQ(ThePlayer().GetCurrency(Gems), 5);
  EXPECT_EQ(ThePlayer().GetCurrency(RacingPoints, "Elsewhere"), 0);

  SaveStore().PrestigeReset();
  // Balances are not negative, so a sum of 0 means that both are 0. Gems survive the reset.
  EXPECT_EQ(ThePlayer().GetCurrency(Cash) + ThePlayer().GetCurrency(RacingPoints), 0);
  EXPECT_EQ(ThePlayer().GetCurrency(Gems), 5);
}

TEST_F(PlayerTest, ABalanceNeverGoesBelowZeroAndOnlyAChangeIsAnnounced) {
  EnterCity();
  ThePlayer().AddCurrency(Cash, 100);
  int changes = 0;
  const Subscription counter =
      PlayerController::OnCurrencyCashUpdated.Subscribe([&] { ++changes; });
  // Too large an amount and one that is not a number are both refused, with nothing taken or
  // announced. Exactly the whole balance is allowed.
  EXPECT_FALSE(ThePlayer().UseCurrency(Cash, 101));
  EXPECT_FALSE(ThePlayer().UseCurrency(Cash, std::nan("")));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(ThePlayer().UseCurrency(Cash, 100));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(StatsManager::instance->playerStats.Find("OverallLevelStats-CashSpent")->amount, 100);
  // A negative gain on an empty balance stops at 0.
  ThePlayer().AddCurrency(Cash, -5);
  EXPECT_EQ(ThePlayer().GetCurrency(Cash), 0);
}

TEST_F(PlayerTest, HapticsAreOnUntilThePlayerSwitchesThemOff) {
  // Haptics have no visible result here, so their line in the log stands for them.
  const auto felt = [] {
    const log::Recorder logged;
    ThePlayer().HapticSuccess();
    return logged.Contains("Haptics");
  };
  EXPECT_TRUE(felt());
  ThePlayer().SetSettingBool(SettingType::HapticFeedback, false);
  EXPECT_FALSE(felt());
  EXPECT_EQ(SaveStore().GetData("PlayerSetting-HapticFeedback", kGlobal), "False");
}

TEST_F(PlayerTest, GemsAreSavedAtOnceAndCashWhenTheGameIsLeft) {
  EnterCity();
  ThePlayer().AddCurrency(Gems, 50);
  ThePlayer().UseCurrency(Gems, 30, "", "CollectIdleCash");
  ThePlayer().AddCurrency(Cash, 9);
  // Index 1 holds gems and 0 holds cash. 50 - 30 = 20 is in the record at once, while the 9 cash
  // waits until the game is paused.
  EXPECT_EQ(SavedRecord().CheckCurrency(kGlobal)[1], 20);
  EXPECT_EQ(SavedRecord().CheckCurrency(Flow().currentLevel)[0], 0);
  world->SetPaused(true);
  EXPECT_EQ(SavedRecord().CheckCurrency(Flow().currentLevel)[0], 9);
}

}  // namespace
}  // namespace game
