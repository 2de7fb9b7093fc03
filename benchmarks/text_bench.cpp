/*
 * Times two pieces of interface work: laying out a label with mixed markup, and rendering a sprite
 * at a fixed size.
 */
#include <benchmark/benchmark.h>

#include "engine/ui/sprite/sprite.h"
#include "engine/ui/sprite/sprite_source.h"
#include "engine/ui/text/text_layout.h"
#include "support/test_world.h"

namespace engine {
namespace {

void LayOutPriceLabel(benchmark::State& state) {
  for (auto _ : state) {
    // Built anew in each iteration, so parsing and fitting are both timed.
    TextLayout layout("<sprite=2>128.4M<br><size=50%>UPGRADE", {.size = 44, .minSize = 22},
                      {160, 80});
    benchmark::DoNotOptimize(layout);
  }
}
BENCHMARK(LayOutPriceLabel)->Name("text_layout_price_label")->Unit(benchmark::kMicrosecond);

void RenderCoin(benchmark::State& state) {
  const test::TestWorld world;
  const Sprite coin = Sprite::Named("coin");
  // The sprite is looked up once outside the loop; DoNotOptimize keeps the unused result from
  // being optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(coin.Source()->Render({120, 120}));
}
BENCHMARK(RenderCoin)->Name("sprite_render_coin_120px")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
