/*
 * Reads back the recorded analytics events and checks which sinks received them and in what form.
 * Currency changes and direct log calls set events off, and a helper sorts the recorded parameters
 * by sink. The same event may differ between sinks in its fields and in the types of its values,
 * so they are compared one by one.
 */
#include "services/analytics/analytics_controller.h"

#include "net/wire/public_player_key.h"
#include "support/framework_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Key;

class AnalyticsTest : public test::FrameworkTest {
 protected:
  /// The parameters that each sink got for `event`.
  std::map<std::string, Json> Received(std::string_view event) const {
    // If a sink got the event more than once, the last one replaces those before it.
    std::map<std::string, Json> bySink;
    for (const Json& line : AnalyticsEvents()) {
      if (line["event"] == event) bySink[line["sink"].AsString()] = line["parameters"];
    }
    return bySink;
  }
};

TEST_F(AnalyticsTest, EachSinkGetsItsOwnFormOfAnEventOnceItIsReady) {
  EXPECT_THAT(Received("GameSessionStart"), ElementsAre(Key("Engine"), Key("Social")));

  ThePlayer().AddCurrency(CurrencyType::Gems, 40);
  ThePlayer().UseCurrency(CurrencyType::Gems, 30, "", "Paint");
  std::map<std::string, Json> spent = Received("CurrencyUsed");
  EXPECT_EQ(spent["Social"].Dump(), R"({"param1":"Gems","segment":"A1V1"})");
  EXPECT_EQ(spent["Engine"].Dump(), R"({"param1":"Gems","param2":"Paint"})");
  EXPECT_EQ(spent["Attribution"].Dump(), R"({"param1":"Gems","param2":"Paint","segment":"A1V1"})");
  // The App sink gets the balance left over: 40 added less 30 spent is 10.
  EXPECT_EQ(spent["App"]["gems"], 10);

  AnalyticsController::instance->LogEvent("Unlocked", Json::Object({{"slot", 2}}));
  std::map<std::string, Json> unlocked = Received("Unlocked");
  EXPECT_THAT(unlocked, ElementsAre(Key("App"), Key("Engine"), Key("Social")));
  EXPECT_EQ(unlocked["Engine"]["slot"], 2);
  // The same slot arrives as the number 2 at Engine but as text at App.
  EXPECT_EQ(unlocked["App"]["slot"], "2");
}

TEST_F(AnalyticsTest, EventsTellPlayersApartWithoutTheirKeyToTheChallenge) {
  AnalyticsController::instance->LogEvent("Unlocked", Json::Object({{"slot", 2}}));
  // Stays empty if no App line names a user, so a missing key fails the test instead of comparing
  // as a blank value.
  std::optional<Json> user;
  for (const Json& line : AnalyticsEvents()) {
    if (line["sink"] == "App" && line.Contains("user")) user = line["user"];
  }
  ASSERT_TRUE(user);
  EXPECT_EQ(*user, net::PublicPlayerKey(ThePlayer().GetGUID()));
  EXPECT_NE(*user, ThePlayer().GetGUID());
}

}  // namespace
}  // namespace game
