#pragma once

#include "framework/controller.h"
#include "framework/save/game_state.h"

namespace game {

class Customer;

/// Hands the units' records to the save store, and creates customers.
class UnitController : public Controller {
 public:
  enum class UnitType { Customer };

  static void Describe(Schema<UnitController>& schema);

  void OnCreate() override { BecomeInstance(*this, instance); }
  void Initialize() override { initialized = true; }

  static std::optional<UnitRecord> GetUnitData(std::string_view id);
  static void SetUnitData(std::string id, UnitRecord data);

  /// Without a container it joins the city's other customers.
  Ref<SceneObject> SpawnUnit(UnitType type, Vec3 spawnPoint, Ref<SceneObject> container = {}) const;
  Ref<SceneObject> SpawnUnit(Vec3 spawnPoint) const;
  /// At the city's first spawn point.
  Ref<SceneObject> SpawnUnit(UnitType type) const;

  static inline Ref<UnitController> instance;

 private:
  Template<Customer> pf_Customer;
};

}  // namespace game
