// The real programs, each in a process of its own and in real time.

#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/content/content_files.h"
#include "engine/render/graphics.h"
#include "engine/scene/find.h"
#include "engine/ui/interface.h"
#include "net/wire/transport.h"
#include "support/interface_check.h"
#include "support/program_run.h"
#include "support/test_game.h"
#include "support/virtual_display.h"
#include "support/world_test.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::ContentFiles;
using test::Eventually;
using test::ProgramRun;
using testing::HasSubstr;
using testing::MatchesRegex;
using Words = std::vector<std::string>;

/// For a run with a window: the desktop's libraries and the graphics driver leak at its end.
constexpr const char* kNoLeakCheck = "LSAN_OPTIONS=detect_leaks=0";

int Count(std::string_view text, std::string_view part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

/// Some of them also boot the game in this process, beside the one that they start.
class ProgramTest : public testing::Test, public test::EngineErrorWatch {
 protected:
  ProgramTest() : EngineErrorWatch(engine::log::Level::Error) {}

  /// The command for one of our programs, which sees only the display that `environment` names.
  Words Command(const char* program, const Words& arguments, const Words& environment = {}) const {
    return test::OurProgram(program, home.Path(), arguments, environment);
  }

  Words TestScene(const std::string& name, const Words& environment) const {
    const std::string content = ContentFiles::BesideProgram("test_content");
    return Command("pistonpark", {"-content=" + content, "-scene=" + name}, environment);
  }

  Words ControlBoard(const Words& environment = {}) const {
    return TestScene("control_board", environment);
  }

  /// The headless match server of a session that `backend`'s relay hands it, with a data folder
  /// of its own that names the backend's game server.
  ProgramRun MatchServer(const test::BackendRun& backend, const Words& arguments) {
    std::ofstream(serverHome.Path() / "settings.json")
        << fmt::format(R"({{"addresses": {{"gameServer": "{}"}}}})", backend.gameServer.ToString());
    Words command{backend.relay.ToString(), "-batchmode"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return ProgramRun(test::OurProgram("pistonpark", serverHome.Path(), command));
  }

  test::TemporaryFolder home;
  test::TemporaryFolder serverHome;
};

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSoInOneLine) {
  ProgramRun game(ControlBoard());
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Output(), MatchesRegex("pistonpark: [^\n]*display[^\n]*\n"));
}

TEST_F(ProgramTest, WithoutOpenGlEs3TheGameSaysSoInOneLine) {
  const test::VirtualDisplay display;
  ProgramRun game(
      ControlBoard({display.Variable(), kNoLeakCheck, "MESA_GLES_VERSION_OVERRIDE=2.0"}));
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Output(), MatchesRegex("pistonpark: [^\n]*OpenGL ES 3[^\n]*\n"));
}

TEST_F(ProgramTest, TheMatchServerNeedsNoDisplaySavesNothingAndEndsOnASignal) {
  Words command = ControlBoard();
  command.insert(command.end(), {"-batchmode", "-gameMode=2", "-level=Racing_SunnyHills"});
  for (const int signal : {SIGTERM, SIGINT}) {
    ProgramRun server(command);
    ASSERT_TRUE(server.WaitForOutput("Piston Park"));
    server.Signal(signal);
    EXPECT_EQ(server.Wait(), 0) << server.Output();
  }
  EXPECT_TRUE(fs::is_empty(home.Path()));
}

// Three bots race their three laps on a server that the backend's relay has given a session; no one
// joins, and once they have all finished the server leaves by itself.
TEST_F(ProgramTest, TheMatchServerHostsARaceOfBotsToItsEndWithoutAnEngineError) {
  const test::BackendRun backend(home.Path());
  ProgramRun server = MatchServer(
      backend, {"-gameMode=2", "-level=Racing_SunnyHills", "-sessionId=77", "-numBots=3"});
  ASSERT_EQ(server.Wait(480), 0) << server.Output();
  const std::string output = server.Output();
  EXPECT_THAT(output, HasSubstr("Connected to session with 1 players"));
  EXPECT_THAT(output, HasSubstr("Starting countdown with 3 players"));
  EXPECT_EQ(Count(output, "info FINISHED\n"), 3) << output;
  EXPECT_THAT(output, HasSubstr("Every player has finished, exiting server..."));
  EXPECT_THAT(server.TakeEngineErrors(), testing::IsEmpty());
}

// A crown-tag match on its arena: the server's lone player gets two bots, which take and steal the
// crown until the clock runs out, and then the server leaves by itself.
TEST_F(ProgramTest, TheMatchServerHostsAnArenaMatchOfBotsToItsEndWithoutAnEngineError) {
  const test::BackendRun backend(home.Path());
  ProgramRun server =
      MatchServer(backend, {"-gameMode=0", "-level=Arena_CrownTag", "-sessionId=79", "-numBots=2"});
  ASSERT_EQ(server.Wait(480), 0) << server.Output();
  const std::string output = server.Output();
  EXPECT_THAT(output,
              HasSubstr("Starting server session: track=Arena_CrownTag gameMode=CrownThief"));
  EXPECT_THAT(output, HasSubstr("Connected to session with 1 players"));
  EXPECT_EQ(Count(output, "Destroy bot: "), 2) << output;
  EXPECT_THAT(output, HasSubstr("The match is over, exiting server..."));
  EXPECT_THAT(server.TakeEngineErrors(), testing::IsEmpty());
}

// The relay going away ends the match that it carried: the server leaves at once, in good order.
TEST_F(ProgramTest, TheMatchServerLeavesWhenItLosesTheRelay) {
  std::optional<test::BackendRun> backend(std::in_place, home.Path());
  ProgramRun server = MatchServer(
      *backend, {"-gameMode=2", "-level=Racing_SunnyHills", "-sessionId=78", "-numBots=1"});
  ASSERT_TRUE(server.WaitForOutput("Connected to session with 1 players"));
  backend->program.Signal(SIGKILL);
  backend->program.Wait();
  EXPECT_EQ(server.Wait(60), 0) << server.Output();
  EXPECT_THAT(server.Output(), HasSubstr("Peer disconnected"));
}

// A machine that is paused in the middle of a race holds both sides still; once it runs again,
// neither takes the time that it did not listen for the other's silence.
TEST_F(ProgramTest, TheMatchServerKeepsItsRelayThroughAPauseOfTheMachine) {
  const test::BackendRun backend(home.Path());
  ProgramRun server = MatchServer(
      backend, {"-gameMode=2", "-level=Racing_SunnyHills", "-sessionId=80", "-numBots=1"});
  ASSERT_TRUE(server.WaitForOutput("First lap started"));
  const std::initializer_list<const ProgramRun*> both = {&backend.program, &server};
  for (const ProgramRun* program : both) program->Signal(SIGSTOP);
  std::this_thread::sleep_for(2 * net::Transport::kTimeout);
  for (const ProgramRun* program : both) program->Signal(SIGCONT);
  // A side that took the pause for silence would drop its peer at once, and the server would leave.
  EXPECT_EQ(server.Wait(std::chrono::duration<double>(net::Transport::kTimeout).count()),
            std::nullopt)
      << server.Output();
  EXPECT_THAT(server.Output(), testing::Not(HasSubstr("Peer disconnected")));
}

TEST_F(ProgramTest, TheMatchServerRefusesALevelThatItDoesNotHaveInOneLine) {
  for (const std::string name : {"Racing_Nowhere", "../scenes/Racing_SunnyHills", "", "Arena_",
                                 "OnlineMenu", "QTV_Tycoon1v2", "Boot"}) {
    ProgramRun server(Command("pistonpark", {"-batchmode", "-gameMode=2", "-level=" + name}));
    EXPECT_EQ(server.Wait(), 1) << name;
    EXPECT_EQ(server.Output(),
              fmt::format("pistonpark: Don't have the requested scene ({}) to load, "
                          "going to exit.\n",
                          name));
  }
  EXPECT_TRUE(fs::is_empty(home.Path()));
}

TEST_F(ProgramTest, PlaytestStopsAtTheFirstFailureAndNamesIt) {
  const fs::path script = home.Path() / "faulty.play";
  std::ofstream(script) << "wait 1\ntap \"Nothing\"\ntree\n";
  ProgramRun playtest(Command("playtest", {"--scene", "control_board", script}));
  EXPECT_EQ(playtest.Wait(), 1);
  EXPECT_EQ(playtest.Output(),
            "playtest: faulty.play:2: tap \"Nothing\"\n"
            "  \"Nothing\" is not on the screen, which shows \"Light on\"\n");
}

/// A test scene in a real window at the display's top left corner.
class WindowTest : public ProgramTest {
 protected:
  explicit WindowTest(const std::string& scene = "control_board")
      : game(TestScene(scene, {display.Variable(), kNoLeakCheck})) {}

  static constexpr unsigned kRed = 0xFF0000;
  static constexpr unsigned kGreen = 0x00FF00;
  static constexpr unsigned kBlue = 0x0000FF;
  static constexpr unsigned kBackdrop = 0x444444;
  static constexpr unsigned kTopLeftMark = 0xFF00FF;
  static constexpr unsigned kBottomRightMark = 0x00FFFF;

  /// Until it greets, the game is still setting its window up, which would undo a move or a resize.
  std::string FindWindow() const {
    if (!game.WaitForOutput("Piston Park")) throw std::runtime_error(game.Output());
    return display.Drive("search --sync --onlyvisible --name Piston");
  }

  void Resize(glm::ivec2 size) const {
    display.Drive(fmt::format("windowmove {0} 0 0 windowsize {0} {1} {2} windowfocus {0}", window,
                              size.x, size.y));
  }

  testing::AssertionResult Shows(glm::ivec2 pixel, unsigned color) const {
    if (Eventually([&] { return display.PixelAt(pixel) == color; }, 30)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << fmt::format("it is {:06X}\n{}", display.PixelAt(pixel), game.Output());
  }

  test::VirtualDisplay display;
  ProgramRun game;
  std::string window = FindWindow();
};

TEST_F(WindowTest, AnswersAClickAKeyADragAndTheWheel) {
  // At three quarters of the logical size, so that positions have to be converted.
  Resize({540, 960});
  ASSERT_TRUE(Shows({535, 955}, kBottomRightMark));

  ASSERT_TRUE(Shows({337, 112}, kBackdrop));
  display.Drive("mousemove 150 112 click 1");
  ASSERT_TRUE(Shows({337, 112}, kGreen));

  display.Drive("mousemove 150 225 click 1");
  ASSERT_TRUE(Shows({337, 225}, kBackdrop));
  // A key counts only once the click has opened the field.
  ASSERT_TRUE(Eventually([&] {
    display.Drive("key x");
    return display.PixelAt({337, 225}) == kGreen;
  }));

  ASSERT_TRUE(Shows({225, 450}, kRed));
  display.Drive("mousemove 225 590 mousedown 1 mousemove 225 500 mousemove 225 310");
  ASSERT_TRUE(Shows({225, 450}, kBlue));
  display.Drive("mouseup 1 mousemove 225 450 click --repeat 10 --delay 20 4");
  ASSERT_TRUE(Shows({225, 450}, kRed));

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  EXPECT_THAT(game.Output(), testing::Not(HasSubstr("critical")));
}

TEST_F(WindowTest, FillsEveryPortraitShapeAndLetterboxesAWideOne) {
  struct Shape {
    glm::ivec2 window;
    int pictureWidth;
  };
  for (const auto& [size, width] : {Shape{{540, 960}, 540}, Shape{{720, 1600}, 720},
                                    Shape{{960, 1280}, 960}, Shape{{1200, 800}, 600}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Resize(size);
    const int mark = 60 * width / 720;
    const glm::ivec2 topLeft((size.x - width) / 2, 0);
    const glm::ivec2 bottomRight(topLeft.x + width, size.y);
    ASSERT_TRUE(Shows(bottomRight - mark + 3, kBottomRightMark));
    ASSERT_TRUE(Shows(bottomRight - mark - 3, kBackdrop));
    ASSERT_TRUE(Shows(topLeft + mark - 3, kTopLeftMark));
    ASSERT_TRUE(Shows(topLeft + mark + 3, kBackdrop));
  }
}

TEST_F(WindowTest, ASecondCopyOnTheSameFolderSaysSoAndLeaves) {
  ProgramRun second(ControlBoard({display.Variable(), kNoLeakCheck}));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Output(), MatchesRegex("pistonpark: [^\n]*already running[^\n]*\n"));
}

/// The gallery in a real window, and its twin without one, which knows what should be seen.
class GalleryWindowTest : public WindowTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  GalleryWindowTest() : WindowTest("gallery") {
    Resize(GetParam());
    twin.launch.firstScene = "gallery";
    twin.windowSize = GetParam();
    twin.Start();
  }

  glm::ivec2 ToPixel(engine::Vec2 point) const {
    const engine::Screen& screen = engine::Screen::Get();
    return engine::Vec2(point.x, screen.Size().y - point.y) * screen.Scale();
  }

  void TapInBoth(const test::Target& target) {
    const glm::ivec2 pixel = ToPixel(target.TapPoint());
    display.Drive(fmt::format("mousemove {} {} click 1", pixel.x, pixel.y));
    twin.Tap(target);
    twin.RunFor(1);
  }

  /// Of a grid of pixels over the area, leaving out a rim through which the moving town shows.
  double ShareAlike(const engine::Bitmap& expected, const engine::Rect& area) const {
    constexpr int kSide = 30;
    constexpr float kRim = 12;
    int alike = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
      const engine::Vec2 place = engine::Vec2(glm::ivec2(i % kSide, i / kSide)) / float{kSide};
      const glm::ivec2 pixel = ToPixel(area.Expanded(-kRim).At(place));
      alike += IsClose(display.PixelAt(pixel), expected.At(pixel.x, pixel.y));
    }
    return 1.0 * alike / (kSide * kSide);
  }

  static bool IsClose(unsigned shown, engine::Color wanted) {
    const engine::Vec3 channels(shown >> 16, shown >> 8 & 0xFF, shown & 0xFF);
    return engine::Distance(channels / 255.0f, {wanted.r, wanted.g, wanted.b}) < 0.04f;
  }

  testing::AssertionResult LooksAsInTheTwin(std::string_view path) const {
    const engine::Bitmap expected = engine::Graphics::Get().Capture();
    const engine::Rect area = engine::Interface::Get().ScreenRect(*engine::FindObject(path));
    double share = 0;
    if (Eventually([&] { return (share = ShareAlike(expected, area)) > 0.98; })) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "only " << share << " is alike\n" << game.Output();
  }

  test::TestGame twin;
};

TEST_P(GalleryWindowTest, IsLaidOutForTheWindowAndAnswersWhereItIsDrawn) {
  EXPECT_THAT(test::InterfaceProblems(*engine::FindObject("Hud")), testing::IsEmpty());
  ASSERT_TRUE(LooksAsInTheTwin("Counters/Counter/Pill"));
  ASSERT_TRUE(LooksAsInTheTwin("Buttons/Button/Face"));

  TapInBoth("OpenShowroom");
  ASSERT_TRUE(LooksAsInTheTwin("Tabs"));
  for (const char* tab : {"OptionsTab", "TextTab"}) {
    TapInBoth(tab);
    EXPECT_THAT(test::InterfaceProblems(*engine::FindObject("Showroom")), testing::IsEmpty());
    ASSERT_TRUE(LooksAsInTheTwin("Showroom/Content/Frame")) << tab;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GalleryWindowTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(720, 1600),
                                         glm::ivec2(960, 1280)));

}  // namespace
}  // namespace app
