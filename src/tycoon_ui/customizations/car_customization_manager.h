#pragma once

#include <deque>

#include "framework/engine_names.h"

namespace game {

class CarCustomizationAsset;
class CarCustomizationsCatalogAsset;
struct CarCustomizationData;

/// One tile of the customisation panel: a swatch, locked while not owned.
class CarCustomizationUIObject : public Component {
 public:
  static void Describe(Schema<CarCustomizationUIObject>& schema);

  void Initialize(Ref<CarCustomizationAsset> value, const CarCustomizationData* owned,
                  std::function<void(Ref<CarCustomizationAsset>)> onSelected);
  /// Bound to its button.
  void ApplyCustomization();

  Ref<CarCustomizationAsset> asset;

 private:
  Ref<Image> icon;
  Ref<SceneObject> iconLock;
  std::function<void(Ref<CarCustomizationAsset>)> selected;
};

/// The car screen's customisation panel: the car's looks, owned first; the one chosen is previewed,
/// worn when owned, and levelled up for racing points once enough duplicates have come.
class CarCustomizationManager : public Component {
 public:
  using CustomizationChanged = Event<const std::string&, const std::string&>;

  static void Describe(Schema<CarCustomizationManager>& schema);

  /// Builds the panel for a car, unless it is built for that car already.
  void Initialize(const std::string& carId);
  void ApplyPreview(Ref<CarCustomizationAsset> asset);
  void UpgradeButtonClicked();
  void UpdateInfo();
  void ClearUIObjects();
  std::vector<Ref<CarCustomizationAsset>> GetAvailableCustomizationAssets(
      std::string_view carId) const;

  const std::vector<Ref<CarCustomizationUIObject>>& Tiles() const { return initializedUIObjects; }
  Ref<CarCustomizationAsset> Previewed() const { return currentlyPreviewedAsset; }

  /// The car's id and the customisation that it now wears.
  static inline CustomizationChanged OnCustomizationChanged;

 private:
  CarCustomizationData* PreviewedData() const;
  Ref<CarCustomizationUIObject> TakeTile();

  Ref<CarCustomizationsCatalogAsset> catalog;
  std::vector<Ref<CarCustomizationAsset>> availableCustomizationAssets;
  std::deque<Ref<CarCustomizationUIObject>> customizationUIObjectPool;
  std::vector<Ref<CarCustomizationUIObject>> initializedUIObjects;
  Ref<CarCustomizationAsset> currentlyPreviewedAsset;
  std::string currentCarId;

  Template<CarCustomizationUIObject> uiObjectPrefab;
  Ref<SceneObject> scrollerContent;
  Ref<Text> labelName;
  Ref<Text> labelType;
  Ref<Text> labelStatBoosts;
  Ref<Text> labelDescription;
  Ref<Text> labelProgress;
  Ref<Text> labelLevel;
  Ref<Text> labelUpgradePrice;
  Ref<engine::Surface> progressBarFill;
  Ref<SceneObject> levelUpView;
  Ref<SceneObject> iconLock;
  Ref<SceneObject> upgradeButton;
  /// Bounces at a level-up.
  Ref<SceneObject> shinyFX;
};

}  // namespace game
