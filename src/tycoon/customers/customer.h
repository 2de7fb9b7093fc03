#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"
#include "tycoon/customers/customer_type.h"

namespace game {

class Checklist;
class Department;
class Desk;
class EmojiController;
class QueueSpot;

/// Walks from shop to shop, queues, is served and pays, and leaves when its list is done. It
/// decides at most once a second, and only when it has arrived where it was going.
class Customer : public Component, public engine::ContactListener {
 public:
  using Type = CustomerType;
  enum class State {
    Arrived,
    GoingToDepartment,
    EnteringQueue,
    Queuing,
    EnteringDesk,
    Shopping,
    EndShopping,
    Exiting,
  };

  static void Describe(Schema<Customer>& schema);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  void GenerateShoppingList();
  /// For the desk, when its time is up.
  void EndShopping();

  /// The level's name, "_" and a GUID.
  std::string id;
  Type type = Type::Normal;
  State state = State::Arrived;
  Ref<Department> targetDepartment;

 private:
  void SetCustomerType();
  void ChooseModel();

  void NextMove();
  void Act();
  void WalkTo(const SceneObject& place, State next);
  void SearchForDepartment();
  void EnterQueue();
  void TakeSpot(Ref<QueueSpot> spot, State next);
  void LeaveSpot();
  void EnterDesk();
  void Shop();
  void PayAndMoveOn();
  void ExitScene();
  void GoHome();

  /// The remaining way that counts as having arrived, and the seconds between two decisions.
  float actionThreshold = 0.5f;
  float commandTimerThreshold = 1;
  std::vector<Template<Animator>> models;
  std::vector<Template<Animator>> modelsVIP;
  std::vector<Template<Animator>> eventModels;
  std::vector<Template<Animator>> eventModelsVIP;

  Ref<NavMeshAgent> agent;
  Ref<Checklist> checklist;
  Ref<EmojiController> emojiController;
  Ref<Animator> animator;

  float commandTimer = 0;
  size_t checklistIndex = 0;
  Ref<QueueSpot> queueSpot;
  Ref<Desk> currentDesk;
};

}  // namespace game
