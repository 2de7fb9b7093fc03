#pragma once

#include "online/items/item.h"

namespace game {

class Quest;

/// A quest that the player holds. While in an inventory it counts the quest's events.
class QuestToken final : public StoredItem<QuestToken> {
 public:
  static constexpr std::string_view kSerializedType = "QuestToken";

  static void SavedFields(auto& self, auto field) {
    StoredItem::SavedFields(self, field);
    field("progress", self.progress);
  }

  /// Refuses a quest that the game no longer has.
  bool Load(const Json& stored) override;
  void OnAwake() override;
  void OnDestroy() override;

  Ref<Quest> QuestAsset() const { return quest; }
  int CurrentProgress() const;
  int MaxProgress() const;
  bool IsReady() const;

  static inline Event<QuestToken&> QuestUpdateObservers;

  /// One counter per success condition.
  std::vector<int> progress;

 private:
  bool BindQuest();
  void OnSuccess(size_t condition);
  void OnFail();

  Ref<Quest> quest;
  std::vector<Subscription> listeners;
};

}  // namespace game
