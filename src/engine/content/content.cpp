/*
 * Loads content by name as transactions over shared lists of template scenes, assets and waiting
 * load hooks. A request resolves its reference, which may pull in further templates and assets,
 * and then runs the hooks of what came in. On an exception the lists shrink to their former
 * lengths and the error is logged. The index by name is not rolled back, so lookups test the
 * reference they find, not whether the key exists.
 */
#include "engine/content/content.h"

#include <algorithm>

#include "engine/content/object_builder.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"

namespace engine {

Content::Content(TypeRegistry types, ContentFiles files)
    : types(std::move(types)), files(std::move(files)) {}

const Json& Content::Project() {
  if (!project) project = &files.Read("project").json;
  return *project;
}

// The project's list comes first in its own order, then the remaining files sorted: a list of
// menu, city and the files city, intro, menu give menu, city, intro.
std::vector<std::string> Content::SceneNames() {
  auto names = files.Read("project")["scenes"].Or(std::vector<std::string>());
  for (std::string& name : files.List("scenes")) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

Ref<Entity> Content::Load(std::string_view name, const WantedEntity& wanted) {
  Ref<Entity> entity;
  const bool isLoaded =
      Transact([&] { entity = ResolveReference({Json(name), "Loading content:"}, wanted); });
  // A load hook can throw after `entity` is set, so only the result of Transact decides.
  return isLoaded ? entity : nullptr;
}

std::vector<Ref<Entity>> Content::LoadAssets(std::string_view folder, const WantedEntity& wanted) {
  std::vector<std::string> names;
  Transact([&] { names = AssetNames(folder, wanted); });
  std::vector<Ref<Entity>> found;
  // Each asset has a transaction of its own, so a faulty one is left out and the others stay.
  for (const std::string& name : names) found.push_back(Load(name, wanted));
  std::erase(found, nullptr);
  return found;
}

std::unique_ptr<Scene> Content::BuildScene(std::string_view name) {
  auto scene = std::make_unique<Scene>(std::string(name));
  const bool isBuilt = Transact([&] {
    const std::string file = fmt::format("scenes/{}", name);
    const ObjectPlan plan = PlanFile(file, files, types);
    // DissolveRoot drops the root, and anything set on it would be lost.
    if (!plan.components.empty() || !plan.settings.empty()) {
      files.Read(file).Fail("a scene has children only");
    }
    ObjectBuilder builder(plan, *scene);
    builder.ReadFields();
    builder.DissolveRoot();
  });
  return isBuilt ? std::move(scene) : nullptr;
}

SceneObject& Content::TemplateFor(std::string_view name, const ContentValue& user) {
  const std::string file = fmt::format("templates/{}", name);
  if (const auto root = loaded[file].As<SceneObject>()) return *root;
  if (!files.Contains(file)) user.Fail(fmt::format("unknown template \"{}\"", name));

  const ObjectPlan plan = PlanFile(file, files, types);
  const ObjectBuilder builder(plan, *templateScenes.emplace_back(std::make_unique<Scene>(file)));
  // Registered before the fields are read, so that templates referring to one another, or to
  // themselves, find this root instead of building it again.
  loaded[file] = builder.Root();
  builder.ReadFields();
  return builder.Root();
}

bool Content::Transact(const std::function<void()>& load) {
  const size_t templatesBefore = templateScenes.size(), assetsBefore = assets.size();
  const size_t awaitingBefore = awaitingLoadHook.size();
  bool isLoaded = false;
  try {
    load();
    RunLoadHooks(awaitingBefore);
    isLoaded = true;
  } catch (const std::exception& error) {
    log::EngineError("{}", error.what());
    templateScenes.resize(templatesBefore);
    assets.resize(assetsBefore);
  }
  // Cut back on success too, for these hooks have run. A nested load that began with 2 entries
  // waiting leaves those 2 to the outer one.
  awaitingLoadHook.resize(awaitingBefore);
  return isLoaded;
}

void Content::RunLoadHooks(size_t first) {
  for (size_t i = first; i < awaitingLoadHook.size(); ++i) {
    // A copy, because a hook that loads more content can grow the vector.
    const AwaitingAsset awaiting = awaitingLoadHook[i];
    try {
      awaiting.asset->OnLoad();
    } catch (const std::exception& error) {
      ContentValue{Json(), awaiting.where}.Fail(error.what());
    }
  }
}

void Content::CheckEverything() {
  Transact([] { Service<Terms>(); });
  for (const std::string& folder : types.AssetFolders()) {
    const WantedEntity anyAsset{typeid(Asset), [](Entity&) { return true; }, folder};
    LoadAssets("", anyAsset);
  }
  for (const std::string& name : files.List("templates")) {
    Transact([&] {
      // One that only works within another object is checked wherever it is used.
      if (files.Read("templates/" + name)["fragment"].Or(false)) return;
      TemplateFor(name, {Json()});
    });
  }
  for (const std::string& name : SceneNames()) BuildScene(name);
}

// Assets go one by one from the last adopted to the first, an order that clear() does not promise.
void Content::UnloadAll() {
  templateScenes.clear();
  while (!assets.empty()) assets.pop_back();
  loaded.clear();
}

}  // namespace engine
