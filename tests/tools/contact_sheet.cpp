// Draws models, templates or a scene to a PNG, for looking at content without starting the game.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/modelling/model.h"
#include "engine/modelling/palette.h"
#include "engine/modelling/theme.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "support/test_world.h"

namespace engine {
namespace {

// The sheet is never wider than this. At the default cell of 480 it holds four columns, which is
// also the number of default yaws, so each subject then fills one row.
constexpr int kSheetWidth = 1920;
constexpr Color kBackdrop{0.72f, 0.83f, 0.88f};

struct Options {
  std::vector<std::string> names;
  std::string output = "sheet.png";
  std::string theme;
  int cell = 480;
  std::vector<float> yaws{215, 145, 90, 35};
  float pitch = 28;
  double seconds = 0;
  int quality = 2;
  std::vector<float> camera;
};

/// The files that a name such as "models/cars/wheel" or "templates/people" stands for.
std::vector<std::string> FilesAt(std::string name) {
  // A folder may be named with a slash at its end. It is taken off because the names listed below
  // are joined on with a slash of their own.
  if (name.ends_with('/')) name.pop_back();
  std::vector<std::string> files = Service<Content>().Files().List(name);
  for (std::string& file : files) file = fmt::format("{}/{}", name, file);
  // A name under which nothing is listed is taken to be a file itself, so it comes back as the one
  // entry.
  return files.empty() ? std::vector{name} : files;
}

// The folder in front picks the key and is cut from the name: "models/cars/wheel" spawns {"name":
// "models/cars/wheel", "model": "cars/wheel"}. Whatever does not start with "models/" is spawned
// as a template.
Ref<SceneObject> MakeSubject(test::TestWorld& world, const std::string& file) {
  const std::string name = file.substr(file.find('/') + 1);
  const char* key = file.starts_with("models/") ? "model" : "template";
  return world.Spawn(Json::Object({{"name", file}, {key, name}}).Dump());
}

size_t CountTriangles(SceneObject& subject) {
  size_t count = 0;
  for (const Ref<MeshRenderer>& renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
    if (const SharedMesh mesh = renderer->GetMesh()) count += mesh->Data().indices.size() / 3;
  }
  return count;
}

// Lays the pictures out row by row. Five pictures at a cell of 480 make 4 columns and (5 + 3) / 4
// = 2 rows, a sheet of 1920 by 960. There must be at least one picture, because the column count
// is a divisor.
Bitmap Tile(const std::vector<Bitmap>& pictures, int cell) {
  const int count = static_cast<int>(pictures.size());
  const int columns = std::min(kSheetWidth / cell, count);
  Bitmap sheet{{columns * cell, (count + columns - 1) / columns * cell}};
  // Pixels are appended and not placed by index, so the rows have to be the outer loop.
  for (int y = 0; y < sheet.size.y; ++y) {
    for (int x = 0; x < sheet.size.x; ++x) {
      // With four columns of 480, the pixel (500, 490) falls in picture 1 * 4 + 1 = 5, at (20, 10)
      // within it. Cells behind the last picture have an index past the end and take kClear.
      const int index = y / cell * columns + x / cell;
      const Color over = index < count ? pictures[index].At(x % cell, y % cell) : kClear;
      const Color color = Lerp(kBackdrop, over, over.a);
      for (const float channel : {color.r, color.g, color.b, 1.0f})
        sheet.pixels.push_back(static_cast<std::uint8_t>(RoundToInt(channel * 255)));
    }
  }
  return sheet;
}

Bitmap DrawTurntables(test::TestWorld& world, const Options& options) {
  if (!options.theme.empty()) Palette::Get().SetTheme(LoadAsset<Theme>(options.theme));
  std::vector<Ref<SceneObject>> subjects;
  for (const std::string& name : options.names) {
    for (const std::string& file : FilesAt(name)) subjects.push_back(MakeSubject(world, file));
  }
  world.RunFor(options.seconds);

  // One target serves all the portraits, so each is read back before the next is drawn over it.
  const gpu::RenderTarget target({options.cell, options.cell});
  std::vector<Bitmap> pictures;
  for (const Ref<SceneObject>& subject : subjects) {
    fmt::print("{}: {} triangles\n", subject->Name(), CountTriangles(*subject));
    for (const float yaw : options.yaws) {
      Graphics::Get().DrawPortrait(*subject, {.yaw = yaw, .pitch = options.pitch}, target);
      pictures.push_back(target.Read());
    }
  }
  return Tile(pictures, options.cell);
}

Bitmap DrawScene(test::TestWorld& world, std::string_view name, const Options& options) {
  Scenes::LoadNow(name);
  world.RunFor(options.seconds);
  // The command line accepts either no camera or exactly six numbers, so a pose that is not empty
  // can be indexed up to 5.
  if (const std::vector<float>& pose = options.camera; !pose.empty()) {
    Camera& camera = *Camera::Main();
    camera.Object().SetPose({pose[0], pose[1], pose[2]}, FromEuler({pose[3], pose[4], 0}));
    // The near plane moves out with the height: a camera at 40 cuts off what is nearer than 10,
    // and one at 2 or lower keeps 0.5.
    camera.nearClip = std::max(0.5f, pose[1] / 4);
    (camera.orthographic ? camera.orthographicSize : camera.fieldOfView) = pose[5];
  }
  Graphics::Get().quality = static_cast<Quality>(options.quality);
  Bitmap picture = Graphics::Get().Capture();
  fmt::print("{} triangles\n", Graphics::Get().Counts().triangles);
  return picture;
}

// The first name alone decides the kind of picture. For a scene the other names, the theme, the
// cell, the yaws and the pitch have no effect; for models and templates the camera and the quality
// have none.
void Draw(const Options& options) {
  constexpr std::string_view kScenes = "scenes/";
  test::TestWorld world;
  const std::string& first = options.names.front();
  const Bitmap picture = first.starts_with(kScenes)
                             ? DrawScene(world, first.substr(kScenes.size()), options)
                             : DrawTurntables(world, options);
  picture.SavePng(options.output);
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  engine::Options options;
  CLI::App app("Draws models, templates or a scene to a PNG.");
  app.add_option("names", options.names, "Files or folders: models/cars, scenes/gallery")
      ->required();
  app.add_option("-o,--output", options.output, "The PNG to write");
  app.add_option("--theme", options.theme, "The theme to colour models with");
  // The upper limit equals kSheetWidth. A larger cell would give Tile zero columns.
  app.add_option("--cell", options.cell, "The size of one view")->check(CLI::Range(16, 1920));
  app.add_option("--yaws", options.yaws, "The views; 180 is the front")->delimiter(',');
  app.add_option("--pitch", options.pitch, "How steeply to look down");
  app.add_option("--seconds", options.seconds, "Game time to run first");
  app.add_option("--quality", options.quality, "Of a scene")->check(CLI::Range(0, 2));
  app.add_option("--camera", options.camera, "In a scene: x,y,z,pitch,yaw,fieldOfView or size")
      ->delimiter(',')
      ->expected(6);
  CLI11_PARSE(app, argc, argv);

  // The recorder has to stand before anything is drawn, as the exit code comes from its lines. An
  // exception is logged as an engine error too, so it ends in the same place, and a run that wrote
  // its PNG but logged an error still returns 1.
  const engine::log::Recorder errors(engine::log::Level::EngineError);
  try {
    engine::Draw(options);
  } catch (const std::exception& error) {
    engine::log::EngineError("{}", error.what());
  }
  return errors.Lines().empty() ? 0 : 1;
}
