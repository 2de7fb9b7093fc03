#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_files.h"
#include "engine/content/type_registry.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scene.h"

namespace engine {

/// Loads and keeps this run's templates and assets. Game code uses the functions of "load.h".
class Content {
 public:
  Content(TypeRegistry types, ContentFiles files);

  TypeRegistry& Types() { return types; }
  ContentFiles& Files() { return files; }
  /// project.json: the first scenes, the layers' names and the settings of the engine's systems.
  const Json& Project();
  std::vector<std::string> SceneNames();

  // These log a fault as one engine error, keep nothing of what they loaded, and return null.

  Ref<Entity> Load(std::string_view name, const WantedEntity& wanted);
  /// Those below `folder`, or all when it is empty.
  std::vector<Ref<Entity>> LoadAssets(std::string_view folder, const WantedEntity& wanted);
  /// A scene on which no hook has run.
  std::unique_ptr<Scene> BuildScene(std::string_view name);

  /// Reads every file, so that each fault in any of them is logged.
  void CheckEverything();

  bool HasAsset(std::string_view name, const WantedEntity& wanted);
  /// Keeps an asset that no file describes.
  Asset& Adopt(std::unique_ptr<Entity> asset, std::string name);
  void UnloadAll();

  // These serve references within a load, and throw `ContentError`.

  SceneObject& TemplateFor(std::string_view name, const ContentValue& user);
  /// `reference` is a name, or an object with the fields of an asset that has none.
  Asset& AssetFor(const ContentValue& reference, const WantedEntity& wanted);
  std::vector<std::string> AssetNames(std::string_view folder, const WantedEntity& wanted);

 private:
  /// An asset's type and fields, with all that it extends worked in.
  struct AssetPlan {
    const TypeInfo* type = nullptr;
    std::string where;
    std::vector<AuthoredField> fields;
  };

  /// Runs `load`, then the load hooks of the assets it brought in; or undoes it all.
  bool Transact(const std::function<void()>& load);
  void RunLoadHooks(size_t first);

  /// The layers of an asset's description, lowest first; none for an unknown name.
  std::vector<ContentValue> AssetSources(std::string_view folder, std::string_view name);
  void ExtendPlan(AssetPlan& plan, std::string_view folder, const ContentValue& source, int depth);
  AssetPlan PlanAsset(std::string_view folder, std::span<const ContentValue> sources,
                      const TypeInfo* defaultType);
  Asset& BuildAsset(const AssetPlan& plan, std::string name, const std::string& key);
  std::vector<std::string> AllAssetNames(std::string_view kindFolder, std::string_view folder);

  struct AwaitingAsset {
    Ref<Asset> asset;
    std::string where;
  };

  TypeRegistry types;
  ContentFiles files;
  const Json* project = nullptr;
  /// Each template has a scene to itself that never runs.
  std::vector<std::unique_ptr<Scene>> templateScenes;
  std::vector<std::unique_ptr<Entity>> assets;
  /// In the order their fields were complete, which puts each after those it refers to.
  std::vector<AwaitingAsset> awaitingLoadHook;
  /// By file name, such as "templates/ui/button" or "models/tree".
  std::map<std::string, Ref<Entity>, std::less<>> loaded;
};

}  // namespace engine
