/*
 * Notes each key that is looked up, present or not, and later fails on members nobody looked up;
 * `Has` alone notes nothing.
 */
#include "engine/modelling/recipe/part_fields.h"

#include <algorithm>

namespace engine {

ContentValue PartFields::operator[](std::string_view key) {
  asked.push_back(key);
  return part[key];
}

void PartFields::RefuseUnread() const {
  for (const JsonMember& member : part.Members()) {
    if (std::ranges::find(asked, member.key) == asked.end())
      part[member.key].Fail("this kind of part has no such key");
  }
}

}  // namespace engine
