#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_value.h"
#include "engine/ui/sprite/sprite.h"

namespace engine {

/// This run's sprites by name, each built when it is first asked for.
class SpriteLibrary {
 public:
  /// Indexes the files of content/sprites/.
  SpriteLibrary();

  std::vector<std::string> DefinedNames() const;
  /// Throws `ContentError` for an unknown name or a faulty definition.
  Sprite Require(const ContentValue& name);
  /// No sprite for a name that cannot be built.
  Sprite Find(std::string_view name);

 private:
  std::shared_ptr<const SpriteSource> Build(const ContentValue& name);

  std::map<std::string, ContentValue, std::less<>> definitions;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::set<std::string, std::less<>> missing;
  int depth = 0;
};

}  // namespace engine
