#pragma once

#include <string>

namespace kestrova::AccountSystemUtils {

/// This device's secret identifier; empty until the first registration. Never log it.
std::string CurrentGUID();
void RefreshCurrentGUID();

/// Unix seconds.
std::string CurrentTimestamp();

}  // namespace kestrova::AccountSystemUtils
