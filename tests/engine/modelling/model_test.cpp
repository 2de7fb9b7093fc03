/*
 * Loads models written as JSON parts and checks the meshes they build: placing, colours, themes
 * and error messages. Each test adds its files first and then loads them by name through the
 * fixture, which gives null for a faulty model. Colours are compared with what the palette makes
 * of the same expression, so the tests do not depend on the exact shades.
 */
#include "engine/modelling/model.h"

#include <fmt/format.h>

#include "engine/modelling/palette.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public test::WorldTest {
 protected:
  Ref<Model> Load(const std::string& name, std::string json) {
    AddFile("models/" + name, std::move(json));
    return LoadAsset<Model>(name);
  }

  // The result is dereferenced at once, so the name must be one the palette can resolve. Factors
  // and hex, as in "red*0.5" or "#00F", count as names too.
  static Color Named(std::string_view name) { return *Palette::Get().BaseColors().Find(name); }
};

TEST_F(ModelTest, PlacesCopiesAndColoursThemInTurn) {
  const auto model = Load("row", R"({"parts": [{"color": ["red", "#00F"], "paint": true, "group": [
    {"box": [4, 1, 2], "turn": 90, "at": [2, 1, 0], "repeat": [2, [3, 0, 0]], "mirror": "X"}]}]})");
  // Turned, the box is 2 wide and 4 deep. At 2 it covers x from 1 to 3, its copy 4 to 6, and the
  // mirror adds the same on the negative side.
  EXPECT_LT(Distance(model->GetBounds().min, {-6, 1, -2}), 1e-4f);
  EXPECT_LT(Distance(model->GetBounds().max, {6, 2, 2}), 1e-4f);
  for (const Vertex& vertex : model->Mesh().vertices) {
    // 3.5 lies in the gap between the copies: the inner one takes the first colour, the outer the
    // second, and mirrored boxes keep the colour of their source.
    EXPECT_EQ(vertex.color, std::abs(vertex.position.x) < 3.5f ? Named("red") : Named("#00F"));
    EXPECT_EQ(vertex.paint, 1);
  }
}

TEST_F(ModelTest, AnIncludedModelIsRecolouredAndTheOriginalIsNot) {
  const auto hut = Load("hut", R"({"colors": {"wall": "red"},
                                   "parts": [{"box": [1, 1, 1], "color": "wall*0.5"}]})");
  const auto camp = Load("camp", R"({"colors": {"tent": "lime"},
                                     "parts": [{"model": "hut", "colors": {"wall": "tent"}}]})");
  // The replacement changes what "wall" stands for, while the hut's own factor of 0.5 still
  // applies.
  EXPECT_EQ(camp->Mesh().vertices[0].color, Named("lime*0.5"));
  EXPECT_EQ(hut->Mesh().vertices[0].color, Named("red*0.5"));
}

TEST_F(ModelTest, AThemeRecoloursModelsWhileItsSceneStands) {
  AddFile("themes/mars", R"({"colors": {"grass": "red"}})");
  const auto lawn = Load("lawn", R"({"parts": [{"patch": [5, 5], "color": "grass"}]})");
  // The address is kept to show later that the plain mesh was set aside and not rebuilt.
  const MeshData* plain = &lawn->Mesh();
  const auto first = Spawn(R"({"theme": "mars"})");
  const auto second = Spawn(R"({"theme": "mars"})");
  first->DestroyNow();
  // The second scene still holds the theme, so it must outlast the first.
  EXPECT_EQ(lawn->Mesh().vertices[0].color, Named("red"));
  second->DestroyNow();
  EXPECT_EQ(&lawn->Mesh(), plain);
  EXPECT_EQ(plain->vertices[0].color, Named("grass"));
}

TEST_F(ModelTest, FaultsAreNamedWithTheirPlaceOnLoading) {
  AddFile("models/hut", R"({"parts": []})");
  // The first case has to stay first: it includes "bad0", the name that index 0 gives it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"model": "bad0"})", "includes itself"},
      {R"({"model": "hut", "colors": {"wal": "red"}})", "no colour \"wal\""},
      {R"({"box": [1, 1, 1], "color": "rde"})", "unknown colour"},
      {R"({"box": [1, 1, 1], "color": "red*"})", "unknown colour"},
      {R"({"box": [1, 1, 1]})", "needs a \"color\""},
      {R"({"box": [1, 0, 1], "color": "red"})", "above 0"},
      {R"({"box": [1, 1, 1], "sides": 5, "color": "red"})", "no such key"},
      {R"({"cube": 1, "color": "red"})", "one of box"},
      {R"({"panel": [[0, 0], [1, 1]], "color": "red"})", "encloses nothing"},
      {R"({"sphere": 1, "mirror": "W", "color": "red"})", "X, Y and Z"},
  };
  for (int index = 0; const auto& [part, problem] : cases) {
    // Each case gets a name of its own. Doubled braces are how fmt writes a single one.
    EXPECT_FALSE(Load(fmt::format("bad{}", index++), fmt::format(R"({{"parts": [{}]}})", part)));
    // Exactly one error, which names both the part and the problem.
    EXPECT_THAT(TakeEngineErrors(), ElementsAre(AllOf(HasSubstr("parts[0]"), HasSubstr(problem))));
  }
}

TEST_F(ModelTest, EveryShippedModelBuildsSoundTriangles) {
  for (const Ref<Model>& model : LoadAssets<Model>()) {
    EXPECT_FALSE(model->Mesh().indices.empty()) << model->AssetPath();
    EXPECT_TRUE(std::ranges::all_of(model->Mesh().vertices, [](const Vertex& vertex) {
      // A normal that is NaN fails as well, because comparing it gives false.
      return IsFinite(vertex.position) && std::abs(Length(vertex.normal) - 1) < 0.01f;
    })) << model->AssetPath();
  }
}

}  // namespace
}  // namespace engine
