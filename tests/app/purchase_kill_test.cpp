// The real game killed at each step of the writes that a purchase makes, from the store's charge to
// the game's grant, and at random moments among them. At the next start the purchase is either not
// made, with nothing charged, or made whole and paid once.

#include <csignal>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/content/content_files.h"
#include "engine/core/json.h"
#include "framework/save/game_state.h"
#include "support/program_run.h"
#include "support/temporary_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::ContentFiles;
using engine::Json;
using test::OurProgram;
using test::ProgramRun;
using Words = std::vector<std::string>;

/// What the starter pack gives, and the end of its product id.
constexpr std::string_view kProduct = "_store_starterpack09102020_10";
constexpr double kGems = 1000;
constexpr double kRacingPoints = 2500;
constexpr double kPrestigePoints = 1250;
constexpr int kRandomKills = 8;

std::string ReadAll(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

/// What the save holds of the purchase.
struct Grant {
  double gems = 0;
  double racingPoints = 0;
  double prestigePoints = 0;
  long recorded = 0;
  bool flag = false;

  static Grant Saved(const fs::path& home) {
    const std::optional<game::GameState> state =
        game::GameState::FromText(ReadAll(home / "SaveData.json"));
    if (!state) return {.recorded = -1};
    const std::vector<double> none(4);
    const auto balances = state->currencies.find(game::GameState::GlobalData);
    const std::vector<double>& global =
        balances == state->currencies.end() ? none : balances->second;
    const auto scope = state->data.find(game::GameState::GlobalData);
    return {.gems = global[1],
            .racingPoints = global[2],
            .prestigePoints = global[3],
            .recorded =
                std::ranges::count_if(state->player.purchasedIAPs,
                                      [](const std::string& id) { return id.ends_with(kProduct); }),
            .flag = scope != state->data.end() && scope->second.contains("StarterPackBought")};
  }

  Grant Plus(const Grant& more) const {
    return {gems + more.gems, racingPoints + more.racingPoints,
            prestigePoints + more.prestigePoints, recorded + more.recorded, flag || more.flag};
  }

  bool operator==(const Grant&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Grant& grant) {
  return out << fmt::format("{} gems, {} racing points, {} league points, recorded {} times{}",
                            grant.gems, grant.racingPoints, grant.prestigePoints, grant.recorded,
                            grant.flag ? ", flagged" : "");
}

const Grant kPack{kGems, kRacingPoints, kPrestigePoints, 1, true};

/// Whether the store has the purchase on the disk as charged and not yet granted.
bool IsPending(const fs::path& home) {
  if (!fs::exists(home / "prefs.json")) return false;
  const Json prefs = Json::Parse(ReadAll(home / "prefs.json"));
  const Json& pending = prefs["localStorePending"];
  return pending.IsString() && pending.AsString().find(kProduct) != std::string::npos;
}

class PurchaseKillTest : public testing::Test {
 protected:
  /// A player past the first start, the same for every kill.
  void SetUp() override {
    ASSERT_EQ(Play(begun.Path(), "first_start.play").Wait(), 0);
    before = Grant::Saved(begun.Path());
    ASSERT_EQ(before.recorded, 0);
  }

  static ProgramRun Play(const fs::path& home, std::string_view script, Words environment = {}) {
    environment.push_back("LSAN_OPTIONS=detect_leaks=0");
    return ProgramRun(OurProgram("playtest", home,
                                 {ContentFiles::BesideProgram("playtests") / script}, environment));
  }

  static Words Killing(Words settings) {
    settings.push_back(
        fmt::format("LD_PRELOAD={}", ContentFiles::BesideProgram("libkill_at_write.so").string()));
    settings.push_back(fmt::format("KILL_AT_WRITE_ARM={}", kProduct));
    return settings;
  }

  /// Buys on a copy of the begun player, killed as `settings` say; then starts again and checks.
  void BuyAndStartAgain(const Words& settings, const std::string& trace) {
    SCOPED_TRACE(trace);
    test::TemporaryFolder home;
    fs::copy(begun.Path(), home.Path(), fs::copy_options::recursive);
    ProgramRun buyer = Play(home.Path(), "parts/buy_starter_pack.play", Killing(settings));
    const std::optional<int> status = buyer.Wait();
    ASSERT_TRUE(status == 128 + SIGKILL || status == 0) << buyer.Output();
    killed += status == 128 + SIGKILL;

    // The save holds all of the grant or none of it.
    const Grant afterKill = Grant::Saved(home.Path());
    EXPECT_THAT(afterKill, testing::AnyOf(before, before.Plus(kPack)));
    const bool charged = IsPending(home.Path()) || afterKill == before.Plus(kPack);
    charges += charged;

    ProgramRun next = Play(home.Path(), "parts/start_again.play");
    ASSERT_EQ(next.Wait(), 0) << next.Output();
    EXPECT_EQ(Grant::Saved(home.Path()), charged ? before.Plus(kPack) : before);
    EXPECT_FALSE(IsPending(home.Path()));
  }

  test::TemporaryFolder begun;
  Grant before;
  int killed = 0;
  int charges = 0;
};

TEST_F(PurchaseKillTest, APurchaseKilledAtAnyStepIsAtTheNextStartNoneOrWholeAndPaidOnce) {
  // The steps that a purchase takes, counted on a run that nobody kills.
  test::TemporaryFolder counted;
  fs::copy(begun.Path(), counted.Path(), fs::copy_options::recursive);
  ProgramRun counter =
      Play(counted.Path(), "parts/buy_starter_pack.play", Killing({"KILL_AT_WRITE_TELL=1"}));
  ASSERT_EQ(counter.Wait(), 0) << counter.Output();
  EXPECT_EQ(Grant::Saved(counted.Path()), before.Plus(kPack));
  const std::string told = counter.Output();
  const std::regex stepLine(R"(step (\d+): (\w+) (\S+) \+(\d+))");
  int steps = 0;
  long lastMicroseconds = 0;
  for (auto line = std::sregex_iterator(told.begin(), told.end(), stepLine);
       line != std::sregex_iterator(); ++line) {
    steps = std::stoi((*line)[1]);
    lastMicroseconds = std::stol((*line)[4]);
  }
  // The store's charge, the save and its backup: each written, synced and renamed.
  ASSERT_GE(steps, 9) << told;

  for (int step = 1; step <= steps; ++step) {
    BuyAndStartAgain({fmt::format("KILL_AT_WRITE_STEP={}", step)}, fmt::format("step {}", step));
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(killed, steps);
  std::mt19937_64 random{std::random_device()()};
  std::uniform_int_distribution<long> moment(0, lastMicroseconds + 1000);
  for (int kill = 0; kill < kRandomKills; ++kill) {
    const long microseconds = moment(random);
    BuyAndStartAgain({fmt::format("KILL_AT_WRITE_AFTER_US={}", microseconds)},
                     fmt::format("{} us after the charge began", microseconds));
    if (HasFatalFailure()) return;
  }
  // Kills before the charge reached the disk must have happened, and kills after it.
  EXPECT_GT(charges, 0);
  EXPECT_LT(charges, steps + kRandomKills);
  std::cout << fmt::format("{} steps to a purchase; {} kills, {} of them after the charge\n", steps,
                           killed, charges);
}

}  // namespace
}  // namespace app
