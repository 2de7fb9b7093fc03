#pragma once

#include "engine/content/bindable_event.h"
#include "framework/engine_names.h"

namespace game {

class VehicleCustomization;
class VehicleDefinition;

/// One paint of the paint list; without a customization, the vehicle's own.
class PaintListItem : public Component {
 public:
  static void Describe(Schema<PaintListItem>& schema);

  Ref<Button> button;
  Ref<Image> icon;
  Ref<Graphic> selectionBorder;
  Ref<SceneObject> locked;
  Ref<VehicleCustomization> customization;
};

/// A panel that slides in from the side and back. A change of vehicle always sends it away, and
/// it opens only for a vehicle that the player owns.
class SlidingList : public Component {
 public:
  void OnStart() override { Hide(); }

  void Open();
  void Close();
  void Hide();
  /// The vehicle list's change: whether the vehicle now shown is owned.
  void OnSelectedVehicleChanged(bool vehicleUnlocked);
  virtual void UpdateList() {}

  bool hidden = false;
  bool allowedVehicle = true;

 protected:
  template <class List>
  static void DescribeSliding(Schema<List>& schema);

  /// Which way it leaves: +1 to the right, -1 to the left.
  virtual float Side() const = 0;

  Ref<UiRect> dialogRoot;

 private:
  Vec2 HiddenOffset() const;
};

/// The paints of the player's vehicle, to choose from.
class PaintList : public SlidingList {
 public:
  static void Describe(Schema<PaintList>& schema);

  void UpdateList() override;
  void AddItem(const Ref<VehicleCustomization>& customization, bool selected);
  /// A cell's click.
  void Choose(Ref<PaintListItem> item);

  BindableEvent<> paintChanged;
  Ref<PaintListItem> selection;
  Ref<VehicleDefinition> vehicle;

 private:
  float Side() const override { return 1; }

  Template<PaintListItem> itemPrefab;
  std::vector<Subscription> clicks;
};

/// The twin of the paint list on the other side, which has no rows yet.
class UpgradeList : public SlidingList {
 public:
  static void Describe(Schema<UpgradeList>& schema);

 private:
  float Side() const override { return -1; }
};

}  // namespace game
