#pragma once

#include <string_view>
#include <vector>

#include "engine/content/content_value.h"

namespace engine {

/// The members of one part. Which keys are allowed depends on the shape, so it notes those that
/// its readers ask for and refuses the rest.
class PartFields {
 public:
  explicit PartFields(const ContentValue& part) : part(part) {}

  const ContentValue& Whole() const { return part; }

  /// `key` must outlive this object.
  ContentValue operator[](std::string_view key);
  bool Has(std::string_view key) const { return part.json.Contains(key); }

  void RefuseUnread() const;

 private:
  const ContentValue& part;
  std::vector<std::string_view> asked;
};

}  // namespace engine
