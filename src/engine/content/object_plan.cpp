/*
 * Expands a content file and the templates it uses into one tree of object plans, without creating
 * any object. Expansion recurses: the template comes first as a base, then the object's own keys
 * are laid over it, and its children are expanded the same way. The parameters in force and the
 * tree depth travel down with each call, while the planner remembers which files are being
 * expanded. Stored values keep the path of their source for later faults.
 */
#include "engine/content/object_plan.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/content_files.h"
#include "engine/content/parameters.h"
#include "engine/content/repeat.h"
#include "engine/content/type_registry.h"

namespace engine {
namespace {

constexpr std::string_view kSettings[] = {"position", "rotation", "scale", "active",
                                          "tag",      "layer",    "static"};
// Apply keeps these from ApplyKey, because other steps read them by name. A key in neither list
// has to be a component shorthand.
constexpr std::string_view kStructure[] = {"name",       "template", "with",     "params",
                                           "slot",       "children", "override", "if",
                                           "components", "repeat",   "fragment"};

bool IsAmong(std::string_view key, std::span<const std::string_view> keys) {
  return std::ranges::find(keys, key) != keys.end();
}

/// An object's place in the file being expanded: the parameters in force and its depth in the tree.
struct Place {
  Json Substitute(const ContentValue& content) const {
    return parameters.Substitute(content, depth);
  }
  Place Below(int levels) const { return {parameters, depth + levels}; }

  template <class T>
  T Read(const ContentValue& content, T fallback) const {
    return ContentValue{Substitute(content), content.where}.Or(std::move(fallback));
  }

  const Parameters& parameters;
  int depth;
};

struct Descendant {
  ObjectPlan* plan;
  int levelsDown;
};

/// Collects the objects below `plan` whose path ends in `ending`.
void Collect(ObjectPlan& plan, const std::string& path, std::string_view ending, int level,
             std::vector<Descendant>& found) {
  for (ObjectPlan& child : plan.children) {
    const std::string childPath = path + '/' + child.name;
    // Both sides start with a slash, so names match whole: "wheel" finds "/axle/wheel" but not
    // "/bigwheel".
    if (childPath.ends_with(ending)) found.push_back({&child, level});
    Collect(child, childPath, ending, level + 1, found);
  }
}

/// The shallowest object whose path ends in the given names.
Descendant FindBelow(ObjectPlan& plan, const std::string& names, const ContentValue& user) {
  std::vector<Descendant> found;
  Collect(plan, "", '/' + names, 1, found);
  if (found.empty()) user.Fail(fmt::format("no object \"{}\" below \"{}\"", names, plan.name));
  std::ranges::stable_sort(found, {}, &Descendant::levelsDown);
  // Only a tie at the shallowest level is ambiguous: matches at levels 1, 2 and 2 give the first,
  // while 2 and 2 fail.
  if (found.size() > 1 && found[0].levelsDown == found[1].levelsDown) {
    user.Fail(fmt::format("several objects below \"{}\" match \"{}\"", plan.name, names));
  }
  return found.front();
}

/// The `nth` component of that type, added if there are not so many.
ComponentPlan& ComponentOf(ObjectPlan& plan, const TypeInfo& type, int nth,
                           const std::string& where) {
  for (ComponentPlan& component : plan.components) {
    // `nth` counts down on components of this type only: from 1, the first match lowers it to 0
    // and the second is returned.
    if (component.type == &type && nth-- == 0) return component;
  }
  return plan.components.emplace_back(&type, where);
}

void OverlayMembers(std::vector<AuthoredField>& fields, const ContentValue& object,
                    std::string_view skippedKey = "") {
  for (const JsonMember& member : object.Members()) {
    if (member.key != skippedKey)
      Overlay(fields, {member.key, member.value, object[member.key].where});
  }
}

class Planner {
 public:
  Planner(ContentFiles& files, const TypeRegistry& types) : files(files), types(types) {}

  ObjectPlan ExpandFile(const std::string& file, const ContentValue& arguments, int depth,
                        const std::string& usedAt) {
    ContentValue root = files.Read(file);
    // Chains the places into one path, such as "scenes/city.json: children[2] ->
    // templates/car.json:".
    root.where.insert(0, usedAt);
    if (root.json.Contains("repeat") || root.json.Contains("if")) {
      root.Fail("only a child can have \"repeat\" or \"if\"");
    }
    const Parameters parameters{BindArguments(root["params"], arguments), depth};

    openFiles.push_back(file);
    ObjectPlan plan = Expand(root, {parameters, depth});
    openFiles.pop_back();
    if (plan.name.empty()) plan.name = file.substr(file.rfind('/') + 1);
    return plan;
  }

 private:
  // Declared values are defaults, and a null argument leaves them: size 1 and color null, given
  // size null and color "red", bind to size 1 and color "red". A name must be declared even when
  // its argument is null.
  static Json BindArguments(const ContentValue& declared, const ContentValue& arguments) {
    Json values = Json::Object();
    if (!declared.json.IsNull()) values.AsObject() = declared.Members();
    if (arguments.json.IsNull()) return values;
    for (const JsonMember& argument : arguments.Members()) {
      if (!values.Contains(argument.key)) {
        arguments[argument.key].Fail("the template has no such parameter");
      }
      if (!argument.value.IsNull()) values.Set(argument.key, argument.value);
    }
    return values;
  }

  ObjectPlan Expand(const ContentValue& object, Place place) {
    ObjectPlan plan = ExpandBase(object, place);
    Apply(plan, object, place);
    return plan;
  }

  ObjectPlan ExpandBase(const ContentValue& object, Place place) {
    const std::string name = place.Read<std::string>(object["template"], "");
    // A "template" that comes out null or empty, perhaps through a parameter, means an object
    // without a base, and its "with" is then ignored. Only a "with" lacking that key altogether
    // fails.
    if (name.empty()) {
      if (!object.json.Contains("template") && object.json.Contains("with")) {
        object.Fail("\"with\" needs a \"template\"");
      }
      return {};
    }
    const std::string file = "templates/" + name;
    if (!files.Contains(file))
      object["template"].Fail(fmt::format("unknown template \"{}\"", name));
    if (std::ranges::find(openFiles, file) != openFiles.end()) {
      object["template"].Fail(fmt::format("the template \"{}\" includes itself", name));
    }
    // The arguments are resolved with the user's parameters, since the template is given only its
    // own. The depth stays, because the template's root takes this object's place.
    return ExpandFile(file, {place.Substitute(object["with"]), object["with"].where}, place.depth,
                      object.where + " -> ");
  }

  /// Lays what `object` says over `plan`.
  void Apply(ObjectPlan& plan, const ContentValue& object, Place place) {
    plan.name = place.Read(object["name"], plan.name);
    for (const JsonMember& member : object.Members()) {
      if (!IsAmong(member.key, kStructure)) ApplyKey(plan, member.key, object[member.key], place);
    }
    // After the shorthands, so that the first entry of a type refines the component a shorthand
    // made.
    if (object.json.Contains("components")) ApplyComponents(plan, object["components"], place);
    if (object.json.Contains("children")) AddChildren(plan, object["children"], place);
    // After the children, so that overrides can reach those just added.
    if (object.json.Contains("override")) ApplyOverrides(plan, object["override"], place);
    // Read last: the children above still go to the template's slot, while this one serves whoever
    // uses the result.
    plan.slot = place.Read(object["slot"], plan.slot);
    if (object.json.Contains("slot")) FindBelow(plan, plan.slot, object["slot"]);
  }

  void ApplyKey(ObjectPlan& plan, const std::string& key, const ContentValue& raw, Place place) {
    const Json json = place.Substitute(raw);
    if (IsAmong(key, kSettings)) return Overlay(plan.settings, {key, json, raw.where});

    const TypeRegistry::Shorthand* shorthand = types.FindShorthand(key);
    if (!shorthand) raw.Fail("an object has no such key");
    // A null, such as from an optional parameter, adds no component, while an empty object adds
    // one with no fields set.
    if (json.IsNull()) return;
    ComponentPlan& component = ComponentOf(plan, *shorthand->type, 0, raw.where);
    // Without a main field, OverlayMembers rejects anything that is not an object.
    if (json.IsObject() || shorthand->mainField.empty()) {
      OverlayMembers(component.fields, {json, raw.where});
    } else {
      Overlay(component.fields, {shorthand->mainField, json, raw.where});
    }
  }

  void ApplyComponents(ObjectPlan& plan, const ContentValue& raw, Place place) {
    const Json json = place.Substitute(raw);
    if (json.IsNull()) return;
    std::map<const TypeInfo*, int> seen;
    for (const ContentValue& entry : ContentValue{json, raw.where}.Items()) {
      const std::string name = entry["type"].As<std::string>();
      const TypeInfo* type = types.FindComponent(name);
      if (!type) entry["type"].Fail(fmt::format("unknown component type \"{}\"", name));
      // Entries match by their rank within the type: with two lights in the base and three in this
      // list, the first two are refined and the third is added.
      OverlayMembers(ComponentOf(plan, *type, seen[type]++, entry.where).fields, entry, "type");
    }
  }

  void ApplyOverrides(ObjectPlan& plan, const ContentValue& overrides, Place place) {
    for (const JsonMember& member : overrides.Members()) {
      const ContentValue patch = overrides[member.key];
      // Apply passes over these keys, so in a patch they would silently do nothing.
      for (const char* key : {"template", "with", "repeat", "if"}) {
        if (patch.json.Contains(key)) patch[key].Fail("an override cannot have this key");
      }
      const Descendant target = FindBelow(plan, member.key, patch);
      Apply(*target.plan, patch, place.Below(target.levelsDown));
    }
  }

  void AddChildren(ObjectPlan& plan, const ContentValue& children, Place place) {
    if (!plan.slot.empty()) {
      // The slot's object may have a slot of its own, so the call repeats, further down each time,
      // until one without a slot takes the children.
      const Descendant slot = FindBelow(plan, plan.slot, children);
      return AddChildren(*slot.plan, children, place.Below(slot.levelsDown));
    }
    for (const ContentValue& child : children.Items()) {
      // Tested before "if", which AddRepeated judges for each copy with that copy's parameters.
      if (child.json.Contains("repeat")) {
        AddRepeated(plan, child, place.Below(1));
      } else if (IsWanted(child, place)) {
        plan.children.push_back(Expand(child, place.Below(1)));
      }
    }
  }

  void AddRepeated(ObjectPlan& parent, const ContentValue& child, Place place) {
    const ContentValue repeat = child["repeat"];
    for (Repetition& copy : ReadRepeat({place.Substitute(repeat), repeat.where})) {
      const Parameters parameters{std::move(copy.parameters), place.depth, &place.parameters};
      // The other copies keep their own placement, so one left out leaves a gap.
      if (!IsWanted(child, {parameters, place.depth})) continue;
      ObjectPlan& plan = parent.children.emplace_back(Expand(child, {parameters, place.depth}));
      plan.repeatPosition = copy.position;
      plan.repeatRotation = copy.rotation;
    }
  }

  static bool IsWanted(const ContentValue& child, Place place) {
    if (!child.json.Contains("if")) return true;
    const Json condition = place.Substitute(child["if"]);
    return !condition.IsNull() && condition != Json(false);
  }

  ContentFiles& files;
  const TypeRegistry& types;
  // The chain of files now being expanded, outermost first. Finished ones are removed, so a
  // template may be used twice side by side but not within itself.
  std::vector<std::string> openFiles;
};

}  // namespace

// A replaced field keeps its place in the list and takes the new value whole: a 1, b 2 overlaid
// with a 3 gives a 3, b 2. A null never replaces an existing field, but is stored for a key not
// yet there.
void Overlay(std::vector<AuthoredField>& fields, AuthoredField field) {
  const auto existing = std::ranges::find(fields, field.key, &AuthoredField::key);
  if (existing == fields.end()) {
    fields.push_back(std::move(field));
  } else if (!field.json.IsNull()) {
    *existing = std::move(field);
  }
}

ObjectPlan PlanFile(std::string_view file, ContentFiles& files, const TypeRegistry& types) {
  return Planner(files, types).ExpandFile(std::string(file), {Json()}, 0, "");
}

}  // namespace engine
