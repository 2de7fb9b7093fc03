#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/ui/sprite/sprite.h"

namespace engine {

/// The sprites of a run by name, each built when it is first asked for.
class SpriteLibrary {
 public:
  /// This run's library, which knows every file of content/sprites/.
  static SpriteLibrary& Get();

  /// Adds the members of one file. Throws for a name that is taken.
  void Define(const Json& members, std::string_view file);
  std::vector<std::string> DefinedNames() const;

  /// Throws an exception that says what is wrong with the name or its definition.
  Sprite Require(std::string_view name);
  /// No sprite for a name that cannot be built.
  Sprite Find(std::string_view name);

 private:
  struct Definition {
    Json json;
    std::string file;
    bool isBeingBuilt = false;
  };

  std::shared_ptr<const SpriteSource> Build(std::string_view name);
  std::shared_ptr<const SpriteSource> BuildDefined(const Json& definition);

  std::map<std::string, Definition, std::less<>> definitions;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::set<std::string, std::less<>> missing;
};

}  // namespace engine
