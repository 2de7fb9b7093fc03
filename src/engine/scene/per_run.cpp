/*
 * Holds the process-wide stack of clean-ups that ends a run's state.
 */
#include "engine/scene/per_run.h"

#include <stdexcept>
#include <vector>

#include "engine/content/type_info.h"

namespace engine::detail {
namespace {

std::vector<std::function<void()>>& CleanUps() {
  static std::vector<std::function<void()>> cleanUps;
  return cleanUps;
}

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) { CleanUps().push_back(std::move(cleanUp)); }

void EndRun() {
  while (!CleanUps().empty()) {
    // Moved out and popped before the call, so a clean-up may register another; that one then runs
    // next.
    const std::function<void()> cleanUp = std::move(CleanUps().back());
    CleanUps().pop_back();
    cleanUp();
  }
}

void ThrowMissingService(const std::type_info& type) {
  throw std::logic_error("no " + TypeName(type) + " has been provided");
}

}  // namespace engine::detail
