#pragma once

#include "framework/engine_names.h"

namespace game {

class Customer;

/// A counter with one employee, who serves one customer at a time.
class Desk : public Component {
 public:
  enum class State { Idle, Busy };

  static void Describe(Schema<Desk>& schema);

  void OnEnable() override;
  void OnUpdate() override;

  /// The clock runs from here: the walk to the desk counts towards the service.
  void ReserveDesk() { state = State::Busy; }
  void StartServing(float seconds);
  void EndServing();
  bool IsBusy() const { return state == State::Busy; }
  /// Where the customer stands.
  Ref<SceneObject> GetWaypoint() const { return waypoint; }
  void UpdateBoosters();

  State state = State::Idle;
  Ref<Customer> currentCustomer;
  /// The seconds served so far, and those needed.
  float serviceTime = 0;
  float serviceTimeMax = 0;
  bool serviceTimeBoosted = false;

 private:
  void ShowWorking(bool working);

  Ref<SceneObject> waypoint;
  Ref<WorldBar> progressBar;
  Ref<Animator> animator;
  Ref<ParticleSystem> saleParticles;
};

}  // namespace game
