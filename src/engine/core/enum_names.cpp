#include "engine/core/enum_names.h"

#include <cctype>

namespace engine::detail {

// The spelling ends in a list such as "<game::Mode::Tycoon, game::Mode::Racing, (game::Mode)2>]",
// where a value without a name is a cast of its number.
std::vector<EnumEntry> ParseSpelling(std::string_view spelling, int firstValue) {
  std::string_view rest = spelling.substr(0, spelling.size() - 2);
  rest.remove_prefix(rest.find(" = "));

  std::vector<EnumEntry> entries;
  for (int value = firstValue; !rest.empty(); ++value) {
    const std::string_view item = rest.substr(0, rest.find(','));
    rest.remove_prefix(std::min(item.size() + 1, rest.size()));
    const std::string_view name = item.substr(item.find_last_of(":)") + 1);
    if (std::isalpha(name.front()) || name.front() == '_') entries.push_back({value, name});
  }
  return entries;
}

}  // namespace engine::detail
