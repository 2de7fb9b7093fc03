#pragma once

#include "framework/controller.h"
#include "framework/save/game_state.h"
#include "framework/save/save_file.h"

namespace game {

/// A key of the scoped store: a `DataType`, or any text.
struct SaveKey {
  SaveKey(DataType type) : text(EnumName(type)) {}
  SaveKey(const std::convertible_to<std::string_view> auto& text) : text(text) {}

  std::string_view text;
};

/// A saved text is not of the kind that it is read as.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Owns the saved record. A value in it has a key and a scope, which is `GameState::GlobalData` or
/// the name of a city's scene; it reaches the file with the next `SaveGame`.
class GameStateController : public Controller {
 public:
  static constexpr int currentDataVersion = 2;

  static void Describe(Schema<GameStateController>& schema);

  void OnCreate() override;
  void Initialize() override;

  void SaveGame();
  /// Runs `change` with the saves that it asks for held back, and then saves once, so that all of
  /// it reaches the file or none of it does. Should `change` throw, the record is put back as it
  /// was. False when the file was not written.
  bool SaveAsOne(const std::function<void()>& change);

  /// Readers take (key, scope, default). The typed ones throw `SaveFormatError`.
  std::string GetData(SaveKey key, std::string_view sceneId,
                      std::string_view defaultValue = {}) const;
  bool GetDataBool(SaveKey key, std::string_view sceneId, bool defaultValue = false) const;
  int GetDataInt(SaveKey key, std::string_view sceneId, int defaultValue = 0) const;
  std::int64_t GetDataLong(SaveKey key, std::string_view sceneId,
                           std::int64_t defaultValue = 0) const;
  double GetDataDouble(SaveKey key, std::string_view sceneId, double defaultValue = 0) const;
  /// `DateTime()` stands for never.
  DateTime GetDataTime(SaveKey key, std::string_view sceneId) const;

  /// Writers take (key, value, scope), and do nothing without a scope.
  void SetData(SaveKey key, std::string value, std::string_view sceneId);
  void SetDataBool(SaveKey key, bool value, std::string_view sceneId);
  void SetDataInt(SaveKey key, std::int64_t value, std::string_view sceneId);
  void SetDataDouble(SaveKey key, double value, std::string_view sceneId);
  void SetDataTime(SaveKey key, DateTime value, std::string_view sceneId);

  std::optional<UnitRecord> GetUnitData(std::string_view id) const;
  void SetUnitData(std::string id, UnitRecord record);

  /// Forgets every unit of every city, the current city's cash and the racing points.
  void PrestigeReset();

  const std::string& GetSaveFileAsString() const { return file.Text(); }
  /// Lets saves be pushed to the cloud, once the copy there has been compared.
  void SetCloudSaveAvailable() { cloudSaveAvailable = true; }
  /// A restored save waits for the restart that takes it in.
  bool AwaitsRestart() const { return awaitsRestart; }
  /// Takes the cloud's save in place of this one if it was played for longer, and restarts the
  /// game.
  void OverrideSaveFileWithString(std::string_view json);

  static inline Ref<GameStateController> instance;
  /// The save is due to be copied to the cloud.
  static inline Event<> OnCloudSaveDue;

  GameState gameState;

 private:
  void LoadSave();
  const std::string* FindData(SaveKey key, std::string_view sceneId) const;
  /// False when the file was not written.
  bool Save();
  void PushToCloudIfDue();
  Routine RestartGame();

  SaveFile file;
  /// The file holds a restored record, and what is in memory must never replace it.
  bool awaitsRestart = false;
  /// Inside `SaveAsOne`, saves wait for its end.
  int savesHeld = 0;
  bool cloudSaveAvailable = false;
  std::int64_t cloudSaveLastSaveTimeTicks = 0;
  float cloudSaveSaveInterval = 30;
};

inline GameStateController& SaveStore() { return *GameStateController::instance; }

}  // namespace game
