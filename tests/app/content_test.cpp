/*
 * Runs the content service's whole check, without any expectation of its own.
 */
#include "support/world_test.h"

namespace app {
namespace {

using ShippedContentTest = test::WorldTest;

TEST_F(ShippedContentTest, EveryFileLoads) { engine::Service<engine::Content>().CheckEverything(); }

}  // namespace
}  // namespace app
