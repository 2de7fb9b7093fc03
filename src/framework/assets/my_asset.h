#pragma once

#include "framework/engine_names.h"

namespace game {

/// An asset that saves and peers refer to by its `id`, which no other has.
class MyAsset : public Asset {
 public:
  static void Describe(Schema<MyAsset>& schema);

  std::string id;
};

// TODO(PropInfo): the record of a car prop's id and template, which a car's prop switcher lists.

}  // namespace game
