/*
 * Searches the scenes by path or tag, with callbacks that return true to end the walk.
 */
#include "engine/scene/find.h"

namespace engine {

Ref<SceneObject> FindObject(std::string_view path, Inactive inactive) {
  const std::string_view first = path.substr(0, path.find('/'));
  // "Track/Road" gives "Track" and "Road". For "Track" alone the start is capped at 5, since
  // `substr` throws beyond the end.
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  Ref<SceneObject> found;
  Scenes::VisitUntil(inactive, [&](SceneObject& object) {
    const Ref<SceneObject> match = object.Name() == first ? object.Find(rest) : nullptr;
    // The match may be an inactive descendant of the visited object, so its own activity is
    // checked too.
    if (match && (inactive == Inactive::Include || match->IsActiveInHierarchy())) found = match;
    return bool(found);
  });
  return found;
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag, Inactive inactive) {
  const std::vector<Ref<SceneObject>> all = FindObjectsWithTag(tag, inactive);
  return all.empty() ? nullptr : all.front();
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag, Inactive inactive) {
  std::vector<Ref<SceneObject>> found;
  Scenes::VisitUntil(inactive, [&](SceneObject& object) {
    if (object.Tag() == tag) found.emplace_back(object);
    return false;
  });
  return found;
}

}  // namespace engine
