/*
 * Checks the labels that hang over objects of the world. FloaterRenderer keeps one shared list of
 * floaters; in each frame it moves them to their targets' places on the screen, hides those behind
 * the camera, puts nearer ones on top and drops those whose target is gone. The floaters look
 * after their own text and how long it shows. Position tests therefore run a frame after each
 * change before they look, while a text that is set can be checked at once.
 */
#include "engine/render/camera.h"
#include "engine/ui/graphics/text.h"
#include "modes/match/match_player_info.h"
#include "online/floaters/floater_renderer.h"
#include "online/floaters/floater_text.h"
#include "online/floaters/score_floater.h"
#include "online/game_info.h"
#include "support/world_test.h"

namespace game {
namespace {

class FloatersTest : public test::WorldTest {
 protected:
  void SetUp() override {
    // The camera comes first, as Camera::Main() is asked for it below and finds it by its tag.
    Spawn(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
    renderer = Spawn<FloaterRenderer>(
        R"({"name": "Hud", "canvas": {}, "components": [{"type": "FloaterRenderer"}]})");
    renderer->mainCamera = Camera::Main();
    car = Spawn(R"({"name": "Car"})");
    // The camera stands at the origin and looks along positive z, so this is in front of it and
    // -20 is behind.
    car->SetPosition({0, 0, 20});
  }

  template <class T = FloaterText>
  Ref<T> Add(Template<> prefab) {
    // The first offset is in the world, 2 above the car; the second is on the screen, 48 up.
    return FloaterRenderer::AddFloater<T>(prefab, car, {0, 2, 0}, {0, 48});
  }

  static bool Shows(const Text& text) {
    // A text that has begun to fade no longer counts as shown, even though its object is still
    // active.
    return text.Object().IsActiveInHierarchy() && text.color.a > 0.99f;
  }

  Ref<FloaterRenderer> renderer;
  Ref<SceneObject> car;
};

TEST_F(FloatersTest, AFloaterHangsOverItsTargetWhileThatIsInFront) {
  const Ref<FloaterText> name = Add(GameInfo::Instance().playerNameFloaterPrefab);
  RunFrames();
  ASSERT_EQ(name->Object().Parent().Get(), &renderer->Object());
  // The car's position and the world offset give the point 0, 2, 20. The screen offset is added
  // only after the projection, so it does not shrink with distance.
  const Vec3 screen = Camera::Main()->WorldToScreenPoint({0, 2, 20});
  EXPECT_NEAR(Distance(name->Object().Position(), {screen.x, screen.y + 48, 0}), 0, 0.01);
  EXPECT_TRUE(name->Object().IsActive());

  car->SetPosition({0, 0, -20});
  RunFrames();
  EXPECT_FALSE(name->Object().IsActive()) << "behind the camera";
  car->SetPosition({0, 0, 20});
  RunFrames();
  EXPECT_TRUE(name->Object().IsActive());

  // Nobody calls RemoveFloater here: the renderer has to notice by itself that the target is gone.
  car->Destroy();
  RunFrames(2);
  EXPECT_FALSE(name);
  EXPECT_TRUE(FloaterRenderer::Floaters().empty());
}

TEST_F(FloatersTest, TheNameOfTheNearerOfTwoCarsOneBehindTheOtherIsDrawnOverTheFartherOne) {
  const Ref<FloaterText> near = Add(GameInfo::Instance().playerNameFloaterPrefab);
  const Ref<SceneObject> far = Spawn(R"({"name": "FarCar"})");
  far->SetPosition({0, 0, 60});
  const Ref<FloaterText> farName = FloaterRenderer::AddFloater<FloaterText>(
      GameInfo::Instance().playerNameFloaterPrefab, far, {0, 2, 0}, {0, 48});
  RunFrames();
  // Later siblings are drawn over earlier ones. The farther name was added last, so the order of
  // adding alone would put it on top.
  EXPECT_GT(near->Object().SiblingIndex(), farName->Object().SiblingIndex());

  // They pass each other.
  far->SetPosition({0, 0, 10});
  RunFrames();
  EXPECT_LT(near->Object().SiblingIndex(), farName->Object().SiblingIndex());
}

TEST_F(FloatersTest, ScoreGainsAddUpUntilTheyFade) {
  const Ref<ScoreFloater> score = Add<ScoreFloater>(GameInfo::Instance().playerScoreFloaterPrefab);
  RunFrames();
  const Text& text = *score->Object().Find("Score")->GetComponent<Text>();
  EXPECT_FALSE(Shows(text));
  MatchPlayerInfo player;
  // The floater is handed the player's total and has to work out the gain itself.
  const auto scored = [&player](int points) -> const MatchPlayerInfo& {
    player.score = points;
    return player;
  };
  score->OnScoreUpdated(scored(10));
  EXPECT_EQ(text.GetText(), "+10");
  RunFor(0.8);
  // The total rises from 10 to 25 while +10 still shows, so the gain of 15 is added to it.
  score->OnScoreUpdated(scored(25));
  EXPECT_EQ(text.GetText(), "+25");
  RunFor(1.4);
  // 1.4 seconds after the second gain but 2.2 after the first: the second one started the time
  // afresh. By 1.7 seconds the text is fading, and by 2.1 it is off.
  EXPECT_TRUE(Shows(text));
  RunFor(0.3);
  EXPECT_LT(text.color.a, 0.9f) << "fading";
  RunFor(0.4);
  EXPECT_FALSE(text.Object().IsActive());
  // The old sum went with the fade, so only the step from 25 to 30 counts.
  score->OnScoreUpdated(scored(30));
  EXPECT_EQ(text.GetText(), "+5");
  EXPECT_TRUE(Shows(text));
}

TEST_F(FloatersTest, ASetTextShowsForItsTimeAndComesBackInFullFromAFade) {
  const Ref<FloaterText> lap = Add(GameInfo::Instance().playerTimeAttackResultFloaterPrefab);
  RunFrames();
  EXPECT_FALSE(Shows(*lap->text));
  lap->SetString("1:02.4");
  // 0.2 seconds past its time the text is partly faded, and 0.6 past it, further down, the fade is
  // over.
  RunFor(lap->maxShowDuration + 0.2);
  EXPECT_LT(lap->text->color.a, 0.9f);
  lap->SetString("1:01.9");
  EXPECT_TRUE(Shows(*lap->text));
  // A new text restarts the timer as well; with the old count it would begin to fade again at
  // once.
  EXPECT_EQ(lap->showTimer, 0);
  RunFor(lap->maxShowDuration + 0.6);
  EXPECT_FALSE(lap->text->Object().IsActive());

  const Ref<FloaterText> name = Add(GameInfo::Instance().playerNameFloaterPrefab);
  name->SetString("Ace");
  RunFor(10);
  EXPECT_TRUE(Shows(*name->text)) << "always shown";
}

TEST_F(FloatersTest, RemovingAFloaterTakesItOffTheList) {
  const Ref<FloaterText> name = Add(GameInfo::Instance().playerNameFloaterPrefab);
  FloaterRenderer::RemoveFloater(name);
  // Null is accepted and changes nothing.
  FloaterRenderer::RemoveFloater(nullptr);
  RunFrames();
  // Removal destroys the floater's object too, which empties this reference.
  EXPECT_FALSE(name);
  EXPECT_TRUE(FloaterRenderer::Floaters().empty());
}

}  // namespace
}  // namespace game
