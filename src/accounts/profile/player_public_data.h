#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What other players see beside a name on a leaderboard.
struct PlayerPublicData {
  static void SavedFields(auto& self, auto field) { field("avatarId", self.avatarId); }

  /// The local profile's, as JSON.
  static std::string CreateAndSerialize();
  /// Gives nothing for an empty or damaged text.
  static std::optional<PlayerPublicData> Create(std::string_view jsonString);

  std::string avatarId;
};

}  // namespace game
