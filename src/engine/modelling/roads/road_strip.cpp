/*
 * Fills a strip from content: checks the keys, takes the profile and colours, and lets optional
 * keys override what the strip already holds.
 */
#include "engine/modelling/roads/road_strip.h"

#include "engine/content/codec.h"
#include "engine/modelling/palette.h"

namespace engine {

void Codec<RoadStrip>::Read(RoadStrip& strip, const ContentValue& content) {
  content.AllowOnly({"profile", "place", "color", "stripe", "solid", "hidden", "toGround",
                     "bendRadius", "from", "to"});
  strip.profile = content["profile"].As<std::vector<Vec2>>();
  // A surface needs a width, and one point spans none.
  if (strip.profile.size() < 2) content["profile"].Fail("expected at least two points");
  strip.colors = ReadColors(content["color"]);
  for (const ColorText& color : strip.colors) {
    // The gap word is no colour, so it must not be looked up in the palette.
    if (color.text != RoadStrip::kGap) color.In(Palette::Get().BaseColors());
  }
  // From here on a missing key keeps the strip's present value, so the defaults stand in the
  // struct alone.
  strip.place = content["place"].Or(strip.place);
  strip.stripe = content["stripe"].Or(strip.stripe);
  strip.solid = content["solid"].Or(strip.solid);
  strip.hidden = content["hidden"].Or(strip.hidden);
  strip.toGround = content["toGround"].Or(strip.toGround);
  strip.bendRadius = content["bendRadius"].Or(strip.bendRadius);
  strip.from = content["from"].Or(strip.from);
  strip.to = content["to"].Or(strip.to);
}

}  // namespace engine
