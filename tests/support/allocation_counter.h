#pragma once

#include <cstdint>
#include <functional>

namespace test {

/// How often this thread calls `operator new` during `work`.
std::int64_t CountAllocations(const std::function<void()>& work);

}  // namespace test
