#pragma once

#include <memory>

#include "online/items/item.h"

namespace game::ItemConverter {

/// Rebuilds a stored entry as the class that it names. Logs an error and gives null when it cannot.
std::unique_ptr<IItem> ReadJson(const Json& stored);

}  // namespace game::ItemConverter
