/*
 * Turns reference texts from content into entities. `ResolveReference` sends assets to the
 * `Content` service, searches upward for "^", and otherwise finds an object by path and picks the
 * object itself or one of its components. `ResolveWildcard` lists a folder or an object's children
 * and resolves each entry the same way. Paths start from the content's `origin`, which is null for
 * content that belongs to no object, and a reference that leads nowhere is reported through
 * `Fail`.
 */
#include "engine/content/reference.h"

#include <fmt/format.h>

#include "engine/content/content.h"

namespace engine {
namespace {

/// Splits "head<separator>tail"; without the separator, all is head.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
  // A missing separator makes `find` return `npos`, which is cut to the text's size so that the
  // tail is empty rather than out of range.
  const size_t at = std::min(text.find(separator), text.size());
  return {text.substr(0, at), text.substr(std::min(at + 1, text.size()))};
}

/// Searches the origin's own tree first, then ever wider trees above it.
Ref<SceneObject> NearestNamed(std::string_view name, const ContentValue& content) {
  // A wider tree is searched only if the narrower one had no match, so equal names clash only when
  // they first turn up in the same tree.
  for (Ref<SceneObject> top = content.origin; top; top = top->Parent()) {
    std::vector<Ref<SceneObject>> found;
    top->VisitUntil(Inactive::Include, [&](SceneObject& object) {
      if (object.Name() == name) found.emplace_back(object);
      // Never stops at a match, because a second one has to be noticed.
      return false;
    });
    if (found.size() > 1) {
      content.Fail(fmt::format("both {} and {} are named \"{}\"", found[0]->DebugName(),
                               found[1]->DebugName(), name));
    }
    if (!found.empty()) return found.front();
  }
  return {};
}

SceneObject& FindObjectAt(std::string_view path, const ContentValue& content) {
  // Paths without a leading ".", "/", "#" or "^" name templates and need no origin, so this comes
  // before the check for one.
  if (!IsObjectReference(path)) return Service<Content>().TemplateFor(path, content);
  if (!content.origin) content.Fail("an asset cannot refer to an object of a scene");

  Ref<SceneObject> found;
  if (path.starts_with('#')) {
    // "#door/handle" looks for the nearest "door" and then follows "handle" from there.
    const auto [name, rest] = Split(path.substr(1), '/');
    found = NearestNamed(name, content);
    if (found) found = found->Find(rest);
  } else {
    found = path.starts_with('/') ? content.origin->Root().Find(path.substr(1))
                                  : content.origin->Find(path);
  }
  if (!found) {
    content.Fail(fmt::format("no object \"{}\" from {}", path, content.origin->DebugName()));
  }
  return *found;
}

/// The object itself or its first fitting component, of the named type if there is a name.
Ref<Entity> Pick(SceneObject& object, std::string_view typeName, const WantedEntity& wanted) {
  // With a type name the object itself is out of the question, and only its components are tried.
  if (typeName.empty() && wanted.accepts(object)) return object;
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    const bool isNamed = typeName.empty() || component->GetTypeInfo().name == typeName;
    if (isNamed && wanted.accepts(*component)) return component;
  }
  return {};
}

Ref<Entity> PickOrFail(SceneObject& object, std::string_view typeName, const WantedEntity& wanted,
                       const ContentValue& content) {
  if (const Ref<Entity> found = Pick(object, typeName, wanted)) return found;
  content.Fail(fmt::format("{} has no {}", object.DebugName(),
                           typeName.empty() ? TypeName(wanted.type) : std::string(typeName)));
}

Ref<Entity> PickAbove(std::string_view typeName, const WantedEntity& wanted,
                      const ContentValue& content) {
  // Starts at the origin itself, so its own components come before those of its parents.
  for (Ref<SceneObject> object = content.origin; object; object = object->Parent()) {
    if (const Ref<Entity> found = Pick(*object, typeName, wanted)) return found;
  }
  content.Fail(fmt::format("no {} on this object or above it", typeName));
}

}  // namespace

bool IsObjectReference(std::string_view text) {
  return !text.empty() && std::string_view("./#^").find(text.front()) != std::string_view::npos;
}

Ref<Entity> ResolveReference(const ContentValue& content, const WantedEntity& wanted) {
  if (content.json.IsNull()) return {};
  if (!wanted.assetFolder.empty()) return Service<Content>().AssetFor(content, wanted);

  // Kept in a local because `path` and `typeName` below are views into it.
  const std::string text = content.As<std::string>();
  if (text.starts_with('^')) return PickAbove(std::string_view(text).substr(1), wanted, content);
  // "../door:Hinge" gives the path "../door" and the type name "Hinge".
  const auto [path, typeName] = Split(text, ':');
  return PickOrFail(FindObjectAt(path, content), typeName, wanted, content);
}

std::vector<Ref<Entity>> ResolveWildcard(const ContentValue& content, const WantedEntity& wanted) {
  std::string_view path = content.json.AsString();
  if (!path.ends_with("/*")) content.Fail("expected a list, or a path that ends in \"/*\"");
  path.remove_suffix(2);

  std::vector<Ref<Entity>> found;
  if (!wanted.assetFolder.empty()) {
    for (const std::string& name : Service<Content>().AssetNames(path, wanted)) {
      found.push_back(ResolveReference({Json(name), content.where}, wanted));
    }
    if (found.empty()) content.Fail(fmt::format("no {} in \"{}\"", TypeName(wanted.type), path));
    return found;
  }
  if (!IsObjectReference(path)) {
    for (const std::string& name :
         Service<Content>().Files().List(fmt::format("templates/{}", path))) {
      found.push_back(
          ResolveReference({Json(fmt::format("{}/{}", path, name)), content.where}, wanted));
    }
    if (found.empty()) content.Fail(fmt::format("no template in \"{}\"", path));
    return found;
  }
  // Unlike an empty folder, an object without children gives an empty list. A single child without
  // a fitting entity fails the whole wildcard.
  for (const Ref<SceneObject>& child : FindObjectAt(path, content).Children()) {
    found.push_back(PickOrFail(*child, "", wanted, content));
  }
  return found;
}

}  // namespace engine
