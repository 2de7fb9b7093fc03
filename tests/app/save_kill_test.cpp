// The real game killed at random moments while it saves: each next start finds a whole save,
// whole preferences with the player's profile, and a sound database of the local servers.
// `./dev stress kills 500` runs it long.

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/server_settings.h"
#include "backend/storage/database.h"
#include "engine/content/content_files.h"
#include "engine/core/json.h"
#include "framework/save/game_state.h"
#include "framework/save/save_file.h"
#include "support/program_run.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::ContentFiles;
using engine::Json;
using test::OurProgram;
using test::ProgramRun;
using Words = std::vector<std::string>;

constexpr int kShortRun = 20;
/// The real window's size, which random taps fall within.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// The whole line: not the one of a push to the cloud.
constexpr std::string_view kSaving = "Saving game\n";

int KillCount() {
  const char* wanted = std::getenv("PISTONPARK_KILLS");
  return wanted && *wanted ? std::atoi(wanted) : kShortRun;
}

/// Leaves it to be waited for, so that its number stays its own meanwhile.
bool HasEnded(const ProgramRun& program) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(program.Id()), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == program.Id();
}

std::optional<std::string> ReadAll(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

class SaveKillTest : public testing::Test {
 protected:
  /// A player who has begun: the terms, the consent, the opening lines, on the playtest program.
  void Begin() {
    ProgramRun playtest(OurProgram("playtest", home.Path(),
                                   {ContentFiles::BesideProgram("playtests") / "first_start.play"},
                                   Environment()));
    ASSERT_EQ(playtest.Wait(), 0) << playtest.Output();
  }

  Words Game() const { return OurProgram("pistonpark", home.Path(), {}, Environment()); }

  /// The display, and leaks left unchecked: the desktop's libraries and the driver leak at the end.
  Words Environment() const { return {"LSAN_OPTIONS=detect_leaks=0", display.Variable()}; }

  /// Taps, the back key, and the window hidden and shown again, which pauses the game and so saves
  /// it, until the moment comes. The back key may also have asked it to quit, which it does.
  void PlayUntil(ProgramRun& game, const std::string& window,
                 std::chrono::steady_clock::time_point end) {
    std::uniform_int_distribution<int> x(10, kWidth - 10);
    std::uniform_int_distribution<int> y(10, kHeight - 10);
    while (std::chrono::steady_clock::now() < end) {
      try {
        Act(window, x(random), y(random));
      } catch (const std::runtime_error&) {
        // The window is gone with the game: killed, or it quit.
        if (test::Eventually([&] { return HasEnded(game); }, 10)) return;
        throw;
      }
    }
  }

  void Act(const std::string& window, int x, int y) {
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
      case 0:
        display.Drive(fmt::format("mousemove --window {} {} {} click 1", window, x, y));
        break;
      case 1:
        display.Drive(fmt::format("key --window {} Escape", window));
        break;
      default:
        display.Drive(fmt::format("windowunmap --sync {0} windowmap --sync {0}", window));
    }
  }

  /// Whether the game is writing one of the files that it keeps whole.
  bool IsWriting() const {
    for (const char* name : {"SaveData.json.tmp", "SaveData.json.bak.tmp", "prefs.json.tmp"}) {
      if (fs::exists(home.Path() / name)) return true;
    }
    return false;
  }

  static int CountSaves(std::string_view log) {
    int count = 0;
    for (size_t at = log.find(kSaving); at != std::string::npos; at = log.find(kSaving, at + 1)) {
      ++count;
    }
    return count;
  }

  /// Those that the run told of. The log file holds the runs before it too, so it serves only to
  /// check the figure: its lines since the run began are those told, but for one that the kill may
  /// have cut off. A run in which the file began afresh is not checked.
  int CountSaves(const ProgramRun& game, std::uintmax_t logBefore, int kill) const {
    const int told = CountSaves(game.Output());
    const std::string log = ReadAll(home.Path() / "log.txt").value_or("");
    if (log.size() >= logBefore) {
      const int logged = CountSaves(std::string_view(log).substr(logBefore));
      EXPECT_TRUE(told == logged || told == logged + 1)
          << told << " saves told and " << logged << " logged in run " << kill;
    }
    return told;
  }

  std::uintmax_t LogSize() const {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(home.Path() / "log.txt", missing);
    return missing ? 0 : size;
  }

  /// What a start must find: each file that the game keeps whole and readable, and none set aside.
  void ExpectWholeFiles(int kill) {
    std::vector<fs::path> torn;
    for (const fs::directory_entry& entry : fs::directory_iterator(home.Path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_THAT(name, testing::Not(testing::HasSubstr(".damaged"))) << "kill " << kill;
      if (name.ends_with(".tmp")) torn.push_back(entry.path());
    }
    // Writes that the kill cut short. The next write of the file starts afresh, and so does this,
    // so that the count holds only this kill's.
    tornWrites += static_cast<int>(!torn.empty());
    for (const fs::path& file : torn) fs::remove(file);
    for (const std::string_view name : {game::SaveFile::kName, game::SaveFile::kBackupName}) {
      const std::optional<std::string> save = ReadAll(home.Path() / name);
      ASSERT_TRUE(save) << name << " is gone after kill " << kill;
      EXPECT_TRUE(game::GameState::FromText(*save)) << name << " after kill " << kill;
    }
    // The local servers' accounts, the online profile among them.
    if (fs::exists(home.Path() / kBackendDatabaseName)) {
      std::string verdict;
      backend::Database(home.Path() / kBackendDatabaseName)
          .Run("PRAGMA integrity_check", {},
               [&](const backend::Database::Row& row) { verdict += row.Text(0); });
      EXPECT_EQ(verdict, "ok") << kBackendDatabaseName << " after kill " << kill;
    }
    if (const std::optional<std::string> text = ReadAll(home.Path() / "prefs.json")) {
      const Json prefs = Json::Parse(*text);
      ASSERT_TRUE(prefs.IsObject()) << "kill " << kill;
      const Json& player = prefs["localPlayerId"];
      hadProfile = hadProfile || player.IsString();
      if (hadProfile) {
        ASSERT_TRUE(player.IsString()) << "the player's id is gone after kill " << kill;
        EXPECT_TRUE(prefs[player.AsString()].IsString())
            << "the profile is gone after kill " << kill;
      }
    }
  }

  test::VirtualDisplay display;
  test::TemporaryFolder home;
  std::mt19937_64 random{std::random_device()()};
  int tornWrites = 0;
  int quits = 0;
  int saves = 0;
  bool hadProfile = false;
};

TEST_F(SaveKillTest, AGameKilledWhileItSavesStartsAgainWithWholeFiles) {
  Begin();
  const int kills = KillCount();
  // Every other kill comes at any moment of up to a second and a half of play; the others as soon
  // as a write has begun, and a little later, to land anywhere in it.
  std::uniform_int_distribution<int> playMilliseconds(100, 1500);
  std::uniform_int_distribution<int> intoTheWrite(0, 400);
  for (int kill = 1; kill <= kills; ++kill) {
    const std::uintmax_t logBefore = LogSize();
    ProgramRun game(Game());
    ASSERT_TRUE(game.WaitForOutput("Piston Park")) << game.Output();
    const std::string window = display.Drive("search --sync --onlyvisible --name Piston");
    for (const char* failure : {"could not be loaded", "not valid JSON", "damaged", "offline"}) {
      ASSERT_THAT(game.Output(), testing::Not(testing::HasSubstr(failure)))
          << "on the start after kill " << kill - 1;
    }
    const auto start = std::chrono::steady_clock::now();
    if (kill % 2 == 1) {
      PlayUntil(game, window, start + std::chrono::milliseconds(playMilliseconds(random)));
      game.Signal(SIGKILL);
    } else {
      const std::chrono::microseconds delay(intoTheWrite(random));
      std::atomic<bool> done = false;
      std::thread killer([&] {
        while (!done && !IsWriting()) std::this_thread::yield();
        std::this_thread::sleep_for(delay);
        ::kill(game.Id(), SIGKILL);
      });
      PlayUntil(game, window, start + std::chrono::seconds(5));
      done = true;
      killer.join();
    }
    const std::optional<int> status = game.Wait();
    ASSERT_TRUE(status == 128 + SIGKILL || status == 0) << game.Output();
    quits += status == 0;
    saves += CountSaves(game, logBefore, kill);
    ExpectWholeFiles(kill);
    if (HasFatalFailure()) return;
  }
  // How many kills fell inside a write: the number that the run has really tried.
  std::cout << fmt::format("{} runs with {} saves; {} ended by the player, {} killed in a write\n",
                           kills, saves, quits, tornWrites);
}

}  // namespace
}  // namespace app
