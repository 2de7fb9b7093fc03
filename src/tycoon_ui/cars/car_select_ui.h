#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/cars/car.h"

namespace game {

/// One car of the race list's car choice: its picture, title and driver, or a silhouette while
/// locked. A tap makes an unlocked car the one that races.
class CarSelectUI : public Component {
 public:
  static void Describe(Schema<CarSelectUI>& schema);

  void OnEnable() override;

  void UpdateUI();
  void Select();
  /// Selects it, then opens the car screen on the car that races.
  void ShowCarUpgradeView();

  Ref<CarData> carData;

 private:
  Car car;
  Ref<Text> title;
  Ref<Text> driverLevel;
  Ref<Text> driverName;
  Ref<Image> backgroundImage;
  Ref<Image> icon;
  Sprite selectedSprite;
  Sprite unselectedSprite;
  Sprite lockedSprite;
  Ref<SceneObject> lockedIcon;
  Ref<SceneObject> levelDisplay;
  Color normalCarIconColor = engine::kWhite;
  Color shadowCarIconColor = engine::kBlack;
  Color lockedBgColor = engine::kWhite;
};

/// The race list's car choice: a tile for each garage car, unlocked ones first.
class CarSelectionScreenUI : public Component {
 public:
  static void Describe(Schema<CarSelectionScreenUI>& schema);

  void OnStart() override { UpdateUI(); }

  void UpdateUI();
  void Hide() { Object().SetActive(false); }

 private:
  Ref<SceneObject> carsContainer;
  Template<CarSelectUI> pfCarItem;
};

/// The label that floats over a garage car in the city: its title, its level, and a mark while one
/// of its upgrades is affordable.
class CarUI : public Component {
 public:
  static void Describe(Schema<CarUI>& schema);

  void OnEnable() override;

  void Initialize(Ref<CarData> data);
  void UpdateUI();

  bool upgradeAvailable = false;

 private:
  Ref<engine::WorldText> titleText;
  Ref<engine::WorldText> levelText;
  Ref<SceneObject> icon;
  Ref<SceneObject> upgradeIndicator;
  Ref<CarData> carData;
  Car car;
};

}  // namespace game
