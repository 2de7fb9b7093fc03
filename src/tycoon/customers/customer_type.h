#pragma once

namespace game {

enum class CustomerType { Normal, VIP };

}  // namespace game
