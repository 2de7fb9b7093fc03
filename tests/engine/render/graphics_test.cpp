/*
 * Renders small scenes and checks the colors at chosen points of the world, and the counts of
 * calls, triangles and shadow redraws. The fixture sets up camera, sun and floor; a test adds
 * blocks, changes something and calls SeenAt or IsShaded, each of which draws a fresh picture.
 * Graphics::Counts is therefore read after the picture it is meant for, and compared with a count
 * taken earlier where the floor's own share has to come off.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "support/snapshot.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
/// Of a static block's twelve, those that an orthographic view along one of its axes is handed:
/// all but the two of the face turned away.
constexpr size_t kFacingTriangles = 10;

// Each channel may be off by just under 0.2, enough to tell half-transparent blue over white,
// {0.5, 0.5, 1}, from both white and blue.
MATCHER_P(LooksLike, wanted, "") {
  *result_listener << arg.ToHex();
  const Color off = arg - wanted;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.2f;
}

/// A white floor seen from straight above, with the sun 45 degrees up in the west: the shadow of a
/// thing lies as far to the east as the thing is high.
class GraphicsTest : public test::WorldTest {
 protected:
  GraphicsTest() {
    // At this shape an orthographic size of 16 shows z from -16 to 16 and x from -9 to 9, since 16
    // * 180 / 320 = 9. Tests place things inside or outside these bounds.
    Screen::Get().Resize({180, 320});
    AddFile("models/block", R"({"parts": [{"box": [2, 1, 2], "color": "#F00", "paint": true}]})");
    AddFile("models/floor", R"({"parts": [{"box": [400, 1, 400], "color": "#FFF"}]})");
    camera = Spawn<Camera>(R"({"position": [0, 50, 0], "rotation": [90, 0, 0],
        "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 16}]})");
    Spawn(R"({"components": [{"type": "Lighting", "sunElevation": 45, "sunBearing": 270}]})");
    Spawn(R"({"model": "floor", "position": [0, -1, 0], "static": true})");
  }

  // The fields are JSON members that go into the model's object without a leading comma, such as
  // "color": "#00F".
  Ref<MeshRenderer> Block(Vec3 position, std::string_view fields = "", bool isStatic = false) {
    return Spawn<MeshRenderer>(fmt::format(
        R"({{"position": [{}, {}, {}], "static": {}, "model": {{"model": "block"{}{}}}}})",
        position.x, position.y, position.z, isStatic, fields.empty() ? "" : ",", fields));
  }

  // Viewport heights count from the bottom and picture rows from the top, hence 1 - y: the point
  // (0, 0, 8) has height 0.75 and is found a quarter of the way down. The point must be in view,
  // and whatever covers it is what gets seen.
  Color SeenAt(Vec3 point) {
    const Bitmap picture = test::Snapshot();
    const Vec3 place = camera->WorldToViewportPoint(point);
    return picture.At(place.x * picture.size.x, (1 - place.y) * picture.size.y);
  }

  // Meaningful only where the white floor shows, as a blue or green thing has little red too.
  bool IsShaded(Vec3 point) { return SeenAt(point).r < 0.85f; }

  Ref<Camera> camera;
};

TEST_F(GraphicsTest, StaticThingsCanStillBeHiddenMovedRepaintedAndDestroyed) {
  const auto block = Block({0, 0, 0}, "", true);
  Block({0, 0, 4}, R"("color": "#00F")", true);
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kRed));

  block->Object().SetActive(false);
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kWhite));
  block->Object().SetActive(true);
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kRed));

  block->Object().SetPosition({-5, 0, 0});
  block->color = kGreen;
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kWhite));
  // Looks at sixty pictures in a row, so that an old color or place coming back some frames later
  // is caught as well.
  for (int frame = 0; frame < 60; ++frame) ASSERT_THAT(SeenAt({-5, 0, 0}), LooksLike(kGreen));

  block->Object().DestroyNow();
  EXPECT_THAT(SeenAt({-5, 0, 0}), LooksLike(kWhite));
  EXPECT_THAT(SeenAt({0, 0, 4}), LooksLike(kBlue));
}

TEST_F(GraphicsTest, CopiesShareACallAndWhatIsOffScreenIsLeftOut) {
  test::Snapshot();
  // Taken before any block exists, so that what is counted beyond it belongs to the blocks alone.
  const DrawCounts floor = Graphics::Get().Counts();
  for (int i = 0; i < 4; ++i) {
    Block({2, 0, 2 + i * 3}, "", true);
    Block({-4, 0, i * 3}, i % 2 ? R"("color": "#0F0")" : R"("color": "#00F")");
    Block({100, 0, i * 3}, "", i % 2);
  }
  EXPECT_THAT(SeenAt({-4, 0, 0}), LooksLike(kBlue));
  EXPECT_THAT(SeenAt({-4, 0, 3}), LooksLike(kGreen));
  // One call for the four static blocks and one for the four others, although these differ in
  // color. The blocks at x = 100 add neither calls nor triangles, static or not. The triangles
  // come to 4 * 10 + 4 * 12 = 88.
  EXPECT_EQ(Graphics::Get().Counts().calls, floor.calls + 2);
  EXPECT_EQ(Graphics::Get().Counts().triangles, floor.triangles + 4 * kFacingTriangles + 4 * 12);
}

TEST_F(GraphicsTest, AViewThatCutsThroughAPatchDrawsOnlyThePiecesThatItSees) {
  test::Snapshot();
  const DrawCounts floor = Graphics::Get().Counts();
  // One patch: a row of four, the last beyond the right edge, and one more far up.
  for (const float x : {1, 5, 9, 13}) Block({x, 0, 1}, "", true);
  Block({1, 0, 13}, "", true);
  for (int frame = 0; frame < 2; ++frame) test::Snapshot();
  EXPECT_THAT(SeenAt({5, 0, 1}), LooksLike(kRed));
  EXPECT_THAT(SeenAt({1, 0, 13}), LooksLike(kRed));
  // The block at x = 9 reaches from 8 to 10 and so is cut by the edge at 9, but it still counts
  // whole; the one at 13 adds nothing.
  EXPECT_EQ(Graphics::Get().Counts().triangles, floor.triangles + 4 * kFacingTriangles);
  // The one beyond the edge lies between the two runs that are seen.
  EXPECT_EQ(Graphics::Get().Counts().calls, floor.calls + 2);
}

TEST_F(GraphicsTest, AnOrthographicViewIsHandedOnlyTheStaticFacesTurnedTowardsIt) {
  const auto block = Block({0, 0, 0}, "", true);
  // The block's triangles among those that a view is handed.
  const auto countFor = [&](Vec3 position, Vec3 rotation, bool isOrthographic) {
    camera->Object().SetPose(position, FromEuler(rotation));
    camera->orthographic = isOrthographic;
    size_t counts[2];
    // Counts once with the block hidden and once with it shown; the flag is also the index, so the
    // difference leaves out the floor.
    for (const bool isShown : {false, true}) {
      block->Object().SetActive(isShown);
      for (int frame = 0; frame < 2; ++frame) test::Snapshot();
      counts[isShown] = Graphics::Get().Counts().triangles;
    }
    return counts[1] - counts[0];
  };
  // From above its bottom is left out, from the side its back.
  EXPECT_EQ(countFor({0, 50, 0}, {90, 0, 0}, true), kFacingTriangles);
  EXPECT_EQ(countFor({0, 0.5f, -30}, {0, 0, 0}, true), kFacingTriangles);
  // Relies on the side view that the last countFor left behind. The sun in the west only grazes
  // this face, so its red is compared with its green and not with full red.
  const Color side = SeenAt({0, 0.5f, -1});
  EXPECT_GT(side.r, side.g + 0.3f);
  // In perspective the faces turned away are not left out, so all twelve triangles are handed
  // over.
  EXPECT_EQ(countFor({0, 30, -30}, {45, 0, 0}, false), 12);
  EXPECT_EQ(countFor({0, 50, 0}, {90, 0, 0}, true), kFacingTriangles);
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kRed));
}

TEST_F(GraphicsTest, ShadowsFollowWhatMovesWhileTheStaticMapIsKept) {
  const auto still = Block({0, 4, 8}, "", true);
  const auto mover = Block({0, 4, 0});
  for (const Quality quality : {Quality::High, Quality::Ultra}) {
    Graphics::Get().quality = quality;
    mover->Object().SetPosition({0, 4, 0});
    // A block 2 wide and 1 high whose underside is 4 above the floor shades x from 3 to 6, so 4.5
    // is the middle of its shadow.
    EXPECT_TRUE(IsShaded({4.5f, 0, 0}));
    mover->Object().SetPosition({0, 4, -8});
    EXPECT_FALSE(IsShaded({4.5f, 0, 0}));
    // Refers to the picture just taken, in which only the mover had changed. The switch of quality
    // came a picture earlier, so a redraw for it does not count here.
    EXPECT_EQ(Graphics::Get().Counts().shadowRedraws, 0);
    EXPECT_TRUE(IsShaded({4.5f, 0, -8}));
    EXPECT_TRUE(IsShaded({4.5f, 0, 8}));
  }
  still->Object().SetActive(false);
  EXPECT_FALSE(IsShaded({4.5f, 0, 8}));

  // This block is far outside the first view; its shadow has to appear once the camera gets there.
  Block({150, 4, 150}, "", true);
  test::Snapshot();
  camera->Object().SetPosition({150, 50, 150});
  EXPECT_TRUE(IsShaded({154.5f, 0, 150}));
}

TEST_F(GraphicsTest, AtLowQualityABlobLiesOnTheGroundBelow) {
  Graphics::Get().quality = Quality::Low;
  // Seen at a slant, the ground below the floating block is in view; from straight above the block
  // would hide it. At x = 3.5 the sun's shadow would lie, and at this quality there must be none.
  camera->Object().SetPose({0, 30, -30}, FromEuler({45, 0, 0}));
  Block({0, 3, 0});
  EXPECT_LT(SeenAt({0, 0, 0}).r, 0.9f);
  EXPECT_FALSE(IsShaded({3.5f, 0, 0}));
}

TEST_F(GraphicsTest, MaterialsFadeFillAndShowThroughWalls) {
  Block({0, 0, 0}, R"("material": {"blending": "Transparent",
                                   "properties": {"_Color": ["#00F", 0.5]}})");
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(Color{0.5f, 0.5f, 1}));

  Block({0, 0, 4}, R"("material": {"properties": {"_Color": ["#00F", 0]}})");
  EXPECT_THAT(SeenAt({0, 0, 4}), LooksLike(kBlue)) << "alpha means nothing to an opaque material";

  // A quarter of the block is filled, the one towards positive x and z. The block casts no shadow,
  // as that could darken the floor seen where the rest is missing.
  Block({0, 0, 8}, R"("material": {"fillShape": "Radial", "properties": {"_Fillpercentage": 0.25}},
                      "castsShadows": false)");
  EXPECT_THAT(SeenAt({0.5f, 0, 8.5f}), LooksLike(kRed));
  EXPECT_THAT(SeenAt({-0.5f, 0, 8.5f}), LooksLike(kWhite));

  Block({0, 0, -5}, R"("material": {"silhouette": "#0F0"})");
  // Covers x from -2 to 0, so the silhouette shows at -0.5 but not at 0.5. It is high enough for
  // its shadow to fall east of the red block.
  Block({-1, 5, -5}, R"("color": "#00F")");
  EXPECT_THAT(SeenAt({-0.5f, 0, -5}), LooksLike(kGreen));
  EXPECT_THAT(SeenAt({0.5f, 0, -5}), LooksLike(kRed));
}

TEST_F(GraphicsTest, AnOwnMaterialChangesOneRendererAndSurvivesBeingPutAside) {
  AddFile("materials/blue", R"({"properties": {"_Color": "#00F"}})");
  const auto changed = Block({0, 0, 0}, R"("material": "blue")");
  Block({0, 0, 4}, R"("material": "blue")");
  const Ref<Material> own = changed->OwnMaterial();
  own->SetColor(Material::kColor, kGreen);
  changed->SetMaterial({});
  // With the first own material put aside, the renderer has to get a new one here; were it the
  // same, black would end up in the one set back below.
  changed->OwnMaterial()->SetColor(Material::kColor, kBlack);
  changed->SetMaterial(own);

  // The copy has to keep the green even after the renderer it was made from is gone.
  Instantiate(changed, {0, 0, -4}, Quat());
  changed->Object().DestroyNow();
  RunFrames();
  EXPECT_THAT(SeenAt({0, 0, -4}), LooksLike(kGreen));
  EXPECT_THAT(SeenAt({0, 0, 4}), LooksLike(kBlue));
}

TEST_F(GraphicsTest, CamerasDrawTheirOwnLayersInOrderOfDepth) {
  Block({0, 3, 0});
  Block({0, 0, 0}, R"("color": "#0F0")")->Object().SetLayer(LayerNamed("UI"));
  const Ref<Camera> overlay = Instantiate(camera);
  overlay->layers = LayerMask::Named({"UI"});
  // Without a background the overlay leaves the first camera's picture standing, so the floor
  // stays white at x = -5. Its green block shows although the red one is higher, since the later
  // camera draws over the earlier one.
  overlay->background = Camera::Background::None;
  overlay->depth = 1;
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kGreen));
  EXPECT_THAT(SeenAt({-5, 0, 0}), LooksLike(kWhite));
  overlay->depth = -1;
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kRed));

  overlay->SetEnabled(false);
  overlay->target = CreateAsset<RenderTexture>();
  overlay->RenderOnce();
  test::Snapshot();
  EXPECT_THAT(overlay->target->Target().Read().At(128, 128), LooksLike(kGreen));
}

TEST_F(GraphicsTest, APortraitFillsItsPictureOnATransparentBackground) {
  const auto block = Block({70, 3, 9}, R"("color": "#0F0", "material": "effects/glowing")");
  // Neither being inactive nor lying far outside the camera's view may keep the block out of its
  // portrait.
  block->Object().SetActive(false);
  const gpu::RenderTarget target({64, 64});
  Graphics::Get().DrawPortrait(block->Object(), {}, target);
  const Bitmap picture = target.Read();
  EXPECT_THAT(picture.At(8, 32), LooksLike(kGreen));
  EXPECT_THAT(picture.At(56, 32), LooksLike(kGreen));
  for (int y = 0; y < 64; ++y) EXPECT_EQ(picture.At(0, y).a + picture.At(63, y).a, 0);
}

TEST_F(GraphicsTest, ScreenPointsAreLogicalPixelsFromTheBottomLeft) {
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 point(3, 2, 5);
    const Vec3 onScreen = camera->WorldToScreenPoint(point);
    EXPECT_GT(onScreen.x, 360);
    EXPECT_GT(onScreen.y, 640);
    // The third coordinate is the distance along the view: the camera is at height 50 and the
    // point at 2, which leaves 48.
    EXPECT_NEAR(onScreen.z, 48, 0.001f);
    const Camera::Ray ray = camera->ScreenPointToRay(onScreen);
    // For a direction of length 1 this is the point's distance from the ray, so the way to the
    // screen and back has to meet the point.
    EXPECT_LT(Length(Cross(point - ray.origin, ray.direction)), 0.001f);
  }
}

TEST_F(GraphicsTest, ATrailMarksTheWayButNotAJumpAndFades) {
  const auto tyre = Spawn(R"({"position": [-6, 0.02, 0],
      "components": [{"type": "Trail", "width": 1, "color": "#00F", "lifetime": 5}]})");
  // Moves of 3 are marked, but the last one, of 14, counts as a jump, so nothing may show halfway
  // along it at z = 7.
  for (const Vec3 place : {Vec3(-6, 0, 0), Vec3(-3, 0, 0), Vec3(0), Vec3(0, 0, 14)}) {
    tyre->SetPosition(place + kUp * 0.02f);
    RunFrames();
  }
  EXPECT_THAT(SeenAt({-2, 0, 0}), LooksLike(kBlue));
  EXPECT_THAT(SeenAt({0, 0, 7}), LooksLike(kWhite));
  RunFor(5);
  EXPECT_THAT(SeenAt({-2, 0, 0}), LooksLike(kWhite));
}

TEST_F(GraphicsTest, ParticlesStayBehindInTheWorldOrTravelWithTheirObject) {
  for (const bool isLocal : {false, true}) {
    // A single particle without speed, 3 across, is born at z = 0 before the object moves to 6, so
    // where the blue is seen tells which of the two it followed.
    const auto effect = Spawn(fmt::format(
        R"({{"position": [0, 2, 0], "particles": {{"burst": 1, "speed": 0, "size": 3,
            "colors": ["#00F"], "space": "{}"}}}})",
        isLocal ? "Local" : "World"));
    RunFrames();
    effect->SetPosition({0, 2, 6});
    RunFrames();
    EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(isLocal ? kWhite : kBlue));
    EXPECT_THAT(SeenAt({0, 0, 6}), LooksLike(isLocal ? kBlue : kWhite));
    effect->DestroyNow();
  }
}

}  // namespace
}  // namespace engine
