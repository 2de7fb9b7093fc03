#pragma once

#include <string_view>

namespace backend {

/// The exact bytes of the object or list that is the member `key` of a JSON object, which a
/// signature covers. Empty when there is none. `document` must be valid JSON.
std::string_view RawMember(std::string_view document, std::string_view key);

}  // namespace backend
