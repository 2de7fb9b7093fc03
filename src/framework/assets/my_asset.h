#pragma once

#include "framework/engine_names.h"

namespace game {

/// An asset that saves and peers refer to by its `id`, which no other has.
class MyAsset : public Asset {
 public:
  static void Describe(Schema<MyAsset>& schema);

  std::string id;
};

/// A prop that a car can carry, and the customisation id that shows it.
struct PropInfo {
  static void Describe(Schema<PropInfo>& schema);

  std::string id;
  Template<> propPrefab;
};

}  // namespace game
