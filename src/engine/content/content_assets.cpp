/*
 * Turns the JSON of an asset into a kept object in two stages: a plan that merges all layers into
 * one type and one list of fields, then an object that reads those fields. Layers run from lowest
 * to highest, so later ones win. Reading fields can lead back here for referenced assets, which is
 * why a named asset is indexed before its fields are read.
 */
#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/object_plan.h"

namespace engine {
namespace {

/// Only a cycle makes a chain of "extends" this long.
constexpr int kMaxExtensions = 32;

}  // namespace

Asset& Content::AssetFor(const ContentValue& reference, const WantedEntity& wanted) {
  const std::string_view folder = wanted.assetFolder;
  Asset* asset = nullptr;
  if (reference.json.IsObject()) {
    const TypeInfo* type = types.FindAsset(TypeName(wanted.type));
    // Without a key an inline asset is not indexed, so each reference that spells one out builds
    // its own.
    asset = &BuildAsset(PlanAsset(folder, {&reference, 1}, type), "", "");
  } else {
    const std::string name = reference.As<std::string>();
    const std::string key = fmt::format("{}/{}", folder, name);
    asset = loaded[key].As<Asset>().Get();
    if (!asset) {
      const std::vector<ContentValue> sources = AssetSources(folder, name);
      if (sources.empty()) reference.Fail(fmt::format("no \"{}\" in {}/", name, folder));
      asset = &BuildAsset(PlanAsset(folder, sources, types.DefaultTypeIn(folder)), name, key);
    }
  }
  // Assets found in the index are checked too, since an earlier reference may have wanted another
  // type under the same name.
  if (!wanted.accepts(*asset)) {
    reference.Fail(
        fmt::format("expected a {}, found {}", TypeName(wanted.type), asset->DebugName()));
  }
  return *asset;
}

bool Content::HasAsset(std::string_view name, const WantedEntity& wanted) {
  bool exists = false;
  Transact([&] { exists = !AssetSources(wanted.assetFolder, name).empty(); });
  return exists;
}

// For "trees/oak" in models, the file models/trees/oak is tried first, then the entry "oak" under
// "each" of models/trees. An entry comes with its shared file as the lower layer, so a shared
// speed of 1 gives way to the entry's 3.
std::vector<ContentValue> Content::AssetSources(std::string_view folder, std::string_view name) {
  const std::string file = fmt::format("{}/{}", folder, name);
  if (files.Contains(file)) {
    const ContentValue whole = files.Read(file);
    // A file with "each" only holds entries and is no asset itself.
    return whole.json.Contains("each") ? std::vector<ContentValue>() : std::vector{whole};
  }
  const size_t slash = file.rfind('/');
  if (!files.Contains(file.substr(0, slash))) return {};
  const ContentValue shared = files.Read(file.substr(0, slash));
  const ContentValue entry = shared["each"][file.substr(slash + 1)];
  return entry.json.IsNull() ? std::vector<ContentValue>() : std::vector{shared, entry};
}

// Needs at least one source. The last one is the highest layer and supplies the place that faults
// name.
Content::AssetPlan Content::PlanAsset(std::string_view folder,
                                      std::span<const ContentValue> sources,
                                      const TypeInfo* defaultType) {
  AssetPlan plan{defaultType, sources.back().where};
  for (const ContentValue& source : sources) ExtendPlan(plan, folder, source, 0);
  if (!plan.type) sources.back().Fail("an asset needs a \"type\"");
  return plan;
}

void Content::ExtendPlan(AssetPlan& plan, std::string_view folder, const ContentValue& source,
                         int depth) {
  // The base goes in first, so that this source's own type and fields override it.
  if (const ContentValue base = source["extends"]; !base.json.IsNull()) {
    // A loop such as a, b, a runs into this limit instead of recursing for ever.
    if (depth == kMaxExtensions) base.Fail("the asset extends itself");
    const std::vector<ContentValue> layers = AssetSources(folder, base.As<std::string>());
    if (layers.empty()) base.Fail(fmt::format("no {} in {}/", base.json.Dump(), folder));
    for (const ContentValue& layer : layers) ExtendPlan(plan, folder, layer, depth + 1);
  }
  if (const ContentValue type = source["type"]; !type.json.IsNull()) {
    plan.type = types.FindAsset(type.As<std::string>());
    if (!plan.type) type.Fail(fmt::format("unknown asset type {}", type.json.Dump()));
  }
  for (const JsonMember& member : source.Members()) {
    if (member.key == "type" || member.key == "extends" || member.key == "each") continue;
    Overlay(plan.fields, {member.key, member.value, source[member.key].where});
  }
}

Asset& Content::BuildAsset(const AssetPlan& plan, std::string name, const std::string& key) {
  Asset& asset = Adopt(plan.type->Create(), std::move(name));
  if (!key.empty()) loaded[key] = asset;
  plan.type->ReadFields(static_cast<Entity*>(&asset), plan.fields, {Json(), plan.where});
  // Queued after the fields are read: when a refers to b, b is queued during the ReadFields of a,
  // so its hook runs first.
  awaitingLoadHook.push_back({asset, plan.where});
  return asset;
}

// The cast is unchecked, so the entity must be an Asset. The returned reference survives growth of
// the list, which holds pointers. No load hook is queued here.
Asset& Content::Adopt(std::unique_ptr<Entity> entity, std::string name) {
  Asset& asset = static_cast<Asset&>(*assets.emplace_back(std::move(entity)));
  asset.assetPath = std::move(name);
  return asset;
}

std::vector<std::string> Content::AllAssetNames(std::string_view kindFolder,
                                                std::string_view folder) {
  std::vector<std::string> names;
  for (const std::string& file : files.List(kindFolder)) {
    // The added slash makes whole names match: the folder "tree" takes the files "tree" and
    // "tree/oak" but not "trees".
    const bool isInside = folder.empty() || (file + '/').starts_with(fmt::format("{}/", folder));
    if (!isInside) continue;
    const ContentValue entries = files.Read(fmt::format("{}/{}", kindFolder, file))["each"];
    if (entries.json.IsNull()) {
      names.push_back(file);
      continue;
    }
    for (const JsonMember& entry : entries.Members()) names.push_back(file + '/' + entry.key);
  }
  return names;
}

std::vector<std::string> Content::AssetNames(std::string_view folder, const WantedEntity& wanted) {
  const std::string_view kindFolder = wanted.assetFolder;
  std::vector<std::string> names = AllAssetNames(kindFolder, folder);
  std::erase_if(names, [&](const std::string& name) {
    const AssetPlan plan =
        PlanAsset(kindFolder, AssetSources(kindFolder, name), types.DefaultTypeIn(kindFolder));
    // The predicate needs an object, so one is created and dropped again without its fields being
    // read.
    return !wanted.accepts(*plan.type->Create());
  });
  return names;
}

}  // namespace engine
