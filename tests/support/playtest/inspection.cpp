/*
 * Reads the scene tree, fields and actions of the running game by name, using the type info of its
 * components. GetField and CallAction both go through FindMember, which splits the name and lets
 * FindOwner search the loaded components. DescribeTree matches objects by the end of their path
 * instead.
 */
#include "support/playtest/inspection.h"

#include <fmt/format.h>

#include "engine/content/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/find.h"
#include "support/playtest/playtest_error.h"
#include "support/playtest/target.h"

namespace test {
namespace {

using engine::Component;
using engine::Inactive;
using engine::Ref;
using engine::SceneObject;
using engine::Scenes;

// Writes a parent before its children, each level indented by two more spaces.
void AppendTree(std::string& text, const SceneObject& object, int depth) {
  std::vector<std::string_view> types;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    types.push_back(object.ComponentAt(i).GetTypeInfo().name);
  }
  text += std::string(2 * depth, ' ') + object.Name();
  if (!object.IsActive()) text += " (inactive)";
  if (!types.empty()) text += fmt::format(" [{}]", fmt::join(types, ", "));
  text += '\n';
  for (const Ref<SceneObject>& child : object.Children()) AppendTree(text, *child, depth + 1);
}

std::string DescribeScenes() {
  std::string text;
  for (const Ref<engine::Scene>& scene : Scenes::Loaded()) {
    text += fmt::format("scene {}\n", scene->Name());
    for (const Ref<SceneObject>& root : scene->Roots()) AppendTree(text, *root, 1);
  }
  return text;
}

Component& FindOwner(std::string_view owner) {
  // The last colon separates path and type, so the path may contain colons itself.
  const size_t colon = owner.rfind(':');
  const bool hasPath = colon != std::string_view::npos;
  const std::string_view type = hasPath ? owner.substr(colon + 1) : owner;
  // The first pass skips inactive components, so an active match wins; the second finds the rest.
  for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
    for (const Ref<Component>& component : engine::FindComponents<Component>(inactive)) {
      if (component->GetTypeInfo().name != type) continue;
      if (!hasPath || PathEndsWith(component->Object(), owner.substr(0, colon))) return *component;
    }
  }
  throw PlaytestError(fmt::format("there is no {}", owner));
}

// The name is a view into the caller's text and must not outlive it.
struct Member {
  Component& owner;
  std::string_view name;
};

Member FindMember(std::string_view text) {
  // Splits at the last dot: "Shop:Wallet.cash" gives the owner "Shop:Wallet" and the name "cash".
  const size_t dot = text.rfind('.');
  if (dot == text.npos) throw PlaytestError(fmt::format("{} is not a Type.member", text));
  return {FindOwner(text.substr(0, dot)), text.substr(dot + 1)};
}

}  // namespace

std::string DescribeTree(std::string_view path) {
  if (path.empty()) return DescribeScenes();
  std::string text;
  Scenes::VisitUntil(Inactive::Include, [&](SceneObject& object) {
    if (PathEndsWith(object, path)) AppendTree(text, object, 0);
    // Keeps the visit going, so every match is listed. A match below another match appears twice,
    // within its parent's tree and on its own.
    return false;
  });
  if (text.empty()) throw PlaytestError(fmt::format("no object's path ends in {}", path));
  return text;
}

engine::Json GetField(std::string_view member) {
  const auto [owner, name] = FindMember(member);
  if (auto value = owner.GetTypeInfo().Inspect(owner, name)) return *value;
  throw PlaytestError(fmt::format("{} describes no field {}", owner.GetTypeInfo().name, name));
}

void CallAction(std::string_view member, const engine::Json& argument) {
  const auto [owner, name] = FindMember(member);
  const engine::ActionInfo* action = owner.GetTypeInfo().FindAction(name);
  if (!action) {
    throw PlaytestError(fmt::format("{} describes no action {}", owner.GetTypeInfo().name, name));
  }
  // True for both mismatches: no argument where the action needs one, and an argument where it
  // takes none.
  if (argument.IsNull() == bool(action->parameter)) {
    throw PlaytestError(
        fmt::format("{} takes {} argument", member, action->parameter ? "an" : "no"));
  }
  // Stays null for an action without a parameter; otherwise it keeps the parsed value alive until
  // the call is over.
  std::shared_ptr<void> value;
  if (action->parameter) {
    value = action->parameter->make();
    action->parameter->read(value.get(), {argument, "the argument", &owner.Object()});
  }
  action->call(owner, value.get());
}

}  // namespace test
