#pragma once

#include "framework/util/saved_json.h"

namespace game {

/// An entry of an inventory: some amount of the `ItemAsset` with the same id.
class IItem : public engine::Entity {
 public:
  /// The name that says in the stored profile which class to rebuild.
  virtual std::string_view SerializedType() const = 0;
  virtual Json ToJson() const = 0;
  /// False when what was stored cannot be used any more.
  virtual bool Load(const Json& stored) = 0;

  /// The entry has joined an inventory, or its profile has been loaded.
  virtual void OnAwake() {}
  /// The entry has left its inventory.
  virtual void OnDestroy() {}

  std::string Id;
  int Amount = 0;
};

/// Stores a `Token` by its `kSerializedType` and its `SavedFields`.
template <class Token>
class StoredItem : public IItem {
 public:
  static void SavedFields(auto& self, auto field) {
    field("Id", self.Id);
    field("Amount", self.Amount);
  }

  std::string_view SerializedType() const override { return Token::kSerializedType; }

  Json ToJson() const override {
    Json stored = saved_json::Write(static_cast<const Token&>(*this));
    stored.AsObject().insert(stored.AsObject().begin(), {"SerializedType", SerializedType()});
    return stored;
  }

  bool Load(const Json& stored) override {
    saved_json::Read(stored, static_cast<Token&>(*this), saved_json::BadField::IsSkipped);
    return true;
  }
};

/// Coins, fame, avatars, paints: whatever needs no more than an amount.
class ItemToken final : public StoredItem<ItemToken> {
 public:
  static constexpr std::string_view kSerializedType = "ItemToken";
};

}  // namespace game
