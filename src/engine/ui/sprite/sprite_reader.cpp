/*
 * Builds sprite sources from content. A string leads to another sprite by name, an object with a
 * model or template becomes a portrait, and anything else is read as a drawing with layers. Each
 * layer is either a picture or a vector path, placed in the drawing's units. Portraits are also
 * wrapped in a drawing, so that they get a border the same way. Faulty content is reported through
 * `Fail` on the value concerned.
 */
#include "engine/ui/sprite/sprite_reader.h"

#include <array>

#include <fmt/format.h>

#include "engine/content/codec.h"
#include "engine/core/unicode.h"
#include "engine/modelling/model.h"
#include "engine/ui/paint/paint_styles.h"
#include "engine/ui/sprite/emoji_source.h"
#include "engine/ui/sprite/portrait_source.h"
#include "engine/ui/sprite/sprite.h"
#include "engine/ui/sprite/sprite_drawing.h"
#include "engine/ui/text/fonts.h"

namespace engine {
namespace {

constexpr float kDefaultBorder = 6;
constexpr float kPortraitBorder = 2;

// The right-hand transform applies first: it brings the middle of the path's extent to the origin,
// so scaling does not shift it before it moves to `center`.
VectorPath Centered(const VectorPath& path, Vec2 center, float scale) {
  return path.Transformed(Transform2D::Compose(center, 0, Vec2(scale)) *
                          Transform2D::Compose(-path.Extent().Center()));
}

VectorPath ReadIcon(const ContentValue& name, Vec2 center, float size) {
  const unsigned glyph = fonts::Icons().GlyphNamed(name.As<std::string>());
  if (glyph == 0) name.Fail(fmt::format("the icon font has no {}", name.json.Dump()));
  const VectorPath path = fonts::Icons().OutlineOf(glyph);
  const Vec2 extent = path.Extent().Size();
  // The longer side becomes `size`: an outline of 0.5 by 1 at size 90 comes out 45 by 90. The
  // lower limit avoids a division by zero for an empty outline.
  return Centered(path, center, size / std::max({extent.x, extent.y, 0.01f}));
}

// Joins the glyph outlines into one path along a pen that moves by each advance. Unlike an icon,
// the text is not fitted: `size` is the scale itself, so longer text comes out wider.
VectorPath ReadText(const ContentValue& text, Vec2 center, float size) {
  const Typeface& typeface = fonts::Get(Font::Heading);
  VectorPath path;
  Vec2 pen(0);
  for (const ShapedGlyph& glyph : typeface.Shape(unicode::Decode(text.As<std::string>()))) {
    path.Append(typeface.OutlineOf(glyph.id).Transformed({.origin = pen + glyph.offset}));
    pen.x += glyph.advance;
  }
  return Centered(path, center, size);
}

// Turns the parser's exception into a content error that carries the place of the commands.
VectorPath ReadPath(const ContentValue& commands) {
  try {
    return VectorPath::FromPath(commands.As<std::string>());
  } catch (const std::invalid_argument& error) {
    commands.Fail(error.what());
  }
}

// The first key found in this order decides, and other shape keys in the layer are ignored. Only
// icons and text use `center` and `size`; the other shapes carry their own coordinates.
VectorPath ReadShape(const ContentValue& layer, Vec2 center, float size) {
  if (layer.json.Contains("circle")) {
    const Vec3 circle = layer["circle"].As<Vec3>();
    // The third number is the radius, used for both directions.
    return VectorPath::Ellipse(Vec2(circle), Vec2(circle.z));
  }
  if (layer.json.Contains("ellipse")) {
    const auto [x, y, across, down] = layer["ellipse"].As<std::array<float, 4>>();
    return VectorPath::Ellipse({x, y}, {across, down});
  }
  if (layer.json.Contains("box")) {
    const auto [x, y, width, height] = layer["box"].As<std::array<float, 4>>();
    return VectorPath::RoundedBox(Rect::Around({x, y}, {width, height}), layer["radius"].Or(0.0f));
  }
  if (layer.json.Contains("star")) {
    const auto [x, y, outer, inner, points] = layer["star"].As<std::array<float, 5>>();
    // The array holds floats, so the number of points is rounded back to an integer.
    return VectorPath::Star({x, y}, outer, inner, RoundToInt(points));
  }
  if (layer.json.Contains("path")) return ReadPath(layer["path"]);
  if (layer.json.Contains("icon")) return ReadIcon(layer["icon"], center, size);
  if (layer.json.Contains("text")) return ReadText(layer["text"], center, size);
  layer.Fail("the layer names no shape");
}

// Null means that the layer must name a shape instead. A named sprite without a source gives null
// too.
std::shared_ptr<const SpriteSource> ReadPicture(const ContentValue& layer) {
  if (layer.json.Contains("sprite")) return layer["sprite"].As<Sprite>().Source();
  if (!layer.json.Contains("emoji")) return nullptr;
  auto emoji = std::make_shared<EmojiSource>(layer["emoji"].As<std::string>());
  if (!emoji->Exists()) layer.Fail("the emoji font has no " + layer.json["emoji"].Dump());
  return emoji;
}

// The keys are checked first, so a misspelt one is an error rather than silently left at its
// default. "repeat" is allowed here but read by `ReadDrawing`.
SpriteLayer ReadSpriteLayer(const ContentValue& content, Vec2 canvas) {
  content.AllowOnly({"circle", "ellipse", "box",   "star",        "path",   "icon",   "text",
                     "emoji",  "sprite",  "at",    "size",        "radius", "stroke", "grow",
                     "blur",   "outline", "color", "bottomColor", "mode",   "rotate", "repeat"});
  SpriteLayer layer{.stroke = content["stroke"].Or(0.0f),
                    .grow = content["grow"].Or(0.0f),
                    .blur = content["blur"].Or(0.0f),
                    .outline = content["outline"].Or(0.0f),
                    .picture = ReadPicture(content),
                    .color = content["color"].Or(kWhite),
                    .bottomColor = content["bottomColor"].Or(std::optional<Color>()),
                    .mode = content["mode"].Or(SpriteLayer::Mode::Over),
                    .degrees = content["rotate"].Or(0.0f)};
  const Vec2 center = content["at"].Or(canvas / 2.0f);
  // On a canvas of 100 by 60 the default size is 60.
  const float size = content["size"].Or(std::min(canvas.x, canvas.y));
  if (layer.picture) {
    // Fitting the square to the picture's aspect keeps it from being stretched.
    layer.frame = Rect::Around(center, Vec2(size)).Fitted(layer.picture->Aspect());
  } else {
    layer.path = ReadShape(content, center, size);
  }
  return layer;
}

// A count of 4 adds copies at 0, 90, 180 and 270 degrees on top of the layer's own rotation. A
// count of 0 or less adds nothing, and the division is not reached.
void AddCopiesAround(SpriteDrawing& drawing, SpriteLayer layer, int count) {
  for (int copy = 0; copy < count; ++copy) {
    drawing.layers.push_back(layer);
    layer.degrees += 360.0f / static_cast<float>(count);
  }
}

std::shared_ptr<SpriteDrawing> ReadDrawing(const ContentValue& content) {
  content.AllowOnly({"size", "border", "borderColor", "layers"});
  auto drawing = std::make_shared<SpriteDrawing>();
  drawing->size = content["size"].Or(drawing->size);
  drawing->border = content["border"].Or(kDefaultBorder);
  drawing->borderColor = content["borderColor"].Or(kInk);
  // `SpriteDrawing` divides by its outer size, so neither side may be zero.
  if (drawing->size.x <= 0 || drawing->size.y <= 0 || drawing->border < 0) {
    content.Fail("the size must be positive and the border not negative");
  }
  // Layers keep the order of the content, and later ones are painted over earlier ones.
  for (const ContentValue& layer : content["layers"].Items()) {
    AddCopiesAround(*drawing, ReadSpriteLayer(layer, drawing->size), layer["repeat"].Or(1));
  }
  return drawing;
}

std::shared_ptr<SpriteDrawing> ReadPortrait(const ContentValue& content) {
  content.AllowOnly({"model", "template", "color", "yaw", "pitch", "aspect", "border"});
  auto portrait = std::make_shared<PortraitSource>();
  portrait->model = content["model"].Or(portrait->model);
  portrait->tree = content["template"].Or(portrait->tree);
  portrait->paint = content["color"].Or(portrait->paint);
  portrait->pose.yaw = content["yaw"].Or(portrait->pose.yaw);
  portrait->pose.pitch = content["pitch"].Or(portrait->pose.pitch);
  portrait->aspect = content["aspect"].Or(portrait->aspect);
  if (portrait->aspect <= 0) content.Fail("the aspect must be positive");
  // `PortraitSource` applies the paint only when it draws a model.
  if (portrait->tree && portrait->paint) content.Fail("only a model can be given a colour");

  auto drawing = std::make_shared<SpriteDrawing>();
  // The default size of 100 by 100 becomes 150 by 100 for an aspect of 1.5. The frame below then
  // has the portrait's own aspect.
  drawing->size.x *= portrait->aspect;
  // A negative border counts as 0 here, whereas `ReadDrawing` rejects it.
  drawing->border = std::max(content["border"].Or(kPortraitBorder), 0.0f);
  drawing->borderColor = kInk;
  drawing->layers.push_back({.picture = portrait, .frame = {Vec2(0), drawing->size}});
  return drawing;
}

}  // namespace

std::shared_ptr<const SpriteSource> ReadSpriteDefinition(const ContentValue& definition) {
  // The name goes through the sprite library, so an alias shares the source of the sprite it names
  // and counts towards the nesting limit.
  if (definition.json.IsString()) return definition.As<Sprite>().Source();
  const bool isPortrait = definition.json.Contains("model") || definition.json.Contains("template");
  return isPortrait ? ReadPortrait(definition) : ReadDrawing(definition);
}

}  // namespace engine
