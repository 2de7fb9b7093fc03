/*
 * Counts a held quest's progress by listening to the events that its asset names. Load and OnAwake
 * both bind the token to its asset by Id; OnAwake then subscribes, and OnDestroy drops the
 * subscriptions. Counters changed by an event are announced through QuestUpdateObservers.
 */
#include "online/quests/quest_token.h"

#include <numeric>

#include "framework/assets/asset_collection.h"
#include "framework/assets/scriptable_event.h"
#include "online/quests/quest.h"

namespace game {

bool QuestToken::Load(const Json& stored) { return StoredItem::Load(stored) && BindQuest(); }

bool QuestToken::BindQuest() {
  quest = AssetCollection::FindAssetByType<Quest>(Id);
  if (!quest) {
    log::Error("Cannot find quest reference.");
    return false;
  }
  // Fits saved counters to the quest as it is now: with 2 stored and 3 conditions, the third
  // starts at 0.
  progress.resize(quest->successConditions.size());
  return true;
}

void QuestToken::OnAwake() {
  if (!BindQuest()) return;
  // A second awakening must not leave two listeners on one event, which would count it twice.
  listeners.clear();
  for (size_t i = 0; i < quest->successConditions.size(); ++i) {
    listeners.push_back(
        quest->successConditions[i].Event->Event.Subscribe([this, i] { OnSuccess(i); }));
  }
  for (const QuestCondition& condition : quest->failConditions) {
    listeners.push_back(condition.Event->Event.Subscribe([this] { OnFail(); }));
  }
  QuestUpdateObservers.Raise(*this);
  log::Info("{} registered.", quest->Name());
}

void QuestToken::OnDestroy() {
  listeners.clear();
  QuestUpdateObservers.Raise(*this);
  log::Info("{} unregistered.", quest->Name());
}

void QuestToken::OnSuccess(size_t condition) {
  log::Info("Quest {} triggered.", Id);
  // Success events no longer count once the quest is ready, though a fail event still resets it.
  if (IsReady()) return;
  ++progress[condition];
  QuestUpdateObservers.Raise(*this);
}

void QuestToken::OnFail() {
  std::ranges::fill(progress, 0);
  QuestUpdateObservers.Raise(*this);
}

int QuestToken::CurrentProgress() const { return std::reduce(progress.begin(), progress.end()); }

int QuestToken::MaxProgress() const {
  int total = 0;
  for (const QuestCondition& condition : quest->successConditions)
    total += condition.RequiredEventCount;
  return total;
}

bool QuestToken::IsReady() const {
  for (size_t i = 0; i < progress.size(); ++i) {
    if (progress[i] >= quest->successConditions[i].RequiredEventCount) return true;
  }
  return false;
}

}  // namespace game
