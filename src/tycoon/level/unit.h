#pragma once

#include "framework/engine_names.h"
#include "framework/save/game_state.h"

namespace game {

/// The saved numbers of one object of a city, such as a shop's levels.
class Unit : public Component {
 public:
  struct DataType {
    static constexpr std::string_view Cash = "cash";
    static constexpr std::string_view Unlocked = "unlocked";
    static constexpr std::string_view ProductLevel = "productlevel";
    static constexpr std::string_view EmployeeLevel = "employee_level";
    static constexpr std::string_view EmployeeCount = "employee_count";
    static constexpr std::string_view SupervisorID = "supervisor";
    static constexpr std::string_view Level = "level";
  };

  static void Describe(Schema<Unit>& schema);

  /// Loads the record, the first time only.
  void Initialize();
  /// The record's name in the save: the current level, "-" and `id`.
  std::string GetId() const;
  double GetData(std::string_view key, double defaultValue) const;
  int GetDataInt(std::string_view key, int defaultValue) const;
  /// Reaches the save store at once, and the file with its next save.
  void SetData(std::string_view key, double value);

  bool initialized = false;
  /// Unique within its city.
  std::string id;

 private:
  void Load();
  void Save() const;

  UnitRecord data;
};

}  // namespace game
