#pragma once

#include "engine/content/content_value.h"

namespace engine {

/// The values that "$name" stands for within a template, or within one turn of a repeat.
struct Parameters {
  /// A copy of `content` with "$name" replaced by that value, and "${name}" inside a text by its
  /// text. `depth` is that of the object which the content belongs to.
  Json Substitute(const ContentValue& content, int depth) const;

  Json values = Json::Object();
  /// The depth of the object that the values were given to. Relative references among them start
  /// there, and are lengthened for use further down.
  int givenAtDepth = 0;
  const Parameters* outer = nullptr;
};

}  // namespace engine
