#include "engine/ui/sprite/sprite_reader.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/unicode.h"
#include "engine/ui/sprite/emoji_source.h"
#include "engine/ui/sprite/sprite_library.h"
#include "engine/ui/text/fonts.h"

namespace engine {
namespace {

constexpr float kDefaultBorder = 6;
constexpr Color kDefaultBorderColor{0.114f, 0.169f, 0.325f};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw JsonError(fmt::format(format, std::forward<Args>(args)...));
}

void RequireKnownKeys(const Json& object, std::initializer_list<std::string_view> known) {
  for (const JsonMember& member : object.AsObject()) {
    if (std::ranges::find(known, member.key) == known.end()) Fail("unknown field \"{}\"", member.key);
  }
}

template <size_t Count>
std::array<float, Count> Numbers(const Json& json) {
  if (json.AsArray().size() != Count) Fail("{} should hold {} numbers", json.Dump(), Count);
  std::array<float, Count> numbers{};
  std::ranges::transform(json.AsArray(), numbers.begin(), &Json::AsFloat);
  return numbers;
}

float NumberOr(const Json& json, float fallback) { return json.IsNull() ? fallback : json.AsFloat(); }

Vec2 PointOr(const Json& json, Vec2 fallback) {
  if (json.IsNull()) return fallback;
  const auto [x, y] = Numbers<2>(json);
  return {x, y};
}

std::optional<Color> ReadColor(const Json& json) {
  if (json.IsNull()) return std::nullopt;
  const std::optional<Color> color = Color::FromHex(json.AsString());
  if (!color) Fail("{} is not a colour", json.Dump());
  return color;
}

SpriteLayer::Mode ReadMode(const Json& json) {
  if (json.IsNull()) return SpriteLayer::Mode::Over;
  const auto mode = ParseEnum<SpriteLayer::Mode>(json.AsString());
  if (!mode) Fail("unknown mode {}", json.Dump());
  return *mode;
}

VectorPath Centered(const VectorPath& path, Vec2 center, float scale) {
  return path.Transformed(Transform2D::Compose(center, 0, Vec2(scale)) *
                          Transform2D::Compose(-path.Extent().Center()));
}

VectorPath IconPath(const std::string& name, Vec2 center, float size) {
  const unsigned glyph = fonts::Icons().GlyphNamed(name);
  if (glyph == 0) Fail("the icon font has no \"{}\"", name);
  const VectorPath path = fonts::Icons().OutlineOf(glyph);
  const Vec2 extent = path.Extent().Size();
  return Centered(path, center, size / std::max({extent.x, extent.y, 0.01f}));
}

VectorPath TextPath(std::string_view text, Vec2 center, float size) {
  const Typeface& typeface = fonts::Get(Font::Heading);
  VectorPath path;
  Vec2 pen(0);
  for (const ShapedGlyph& glyph : typeface.Shape(unicode::Decode(text))) {
    path.Append(typeface.OutlineOf(glyph.id).Transformed({.origin = pen + glyph.offset}));
    pen.x += glyph.advance;
  }
  return Centered(path, center, size);
}

VectorPath ReadPath(const Json& layer, Vec2 center, float size) {
  if (const Json* circle = layer.Find("circle")) {
    const auto [x, y, radius] = Numbers<3>(*circle);
    return VectorPath::Ellipse({x, y}, Vec2(radius));
  }
  if (const Json* ellipse = layer.Find("ellipse")) {
    const auto [x, y, across, down] = Numbers<4>(*ellipse);
    return VectorPath::Ellipse({x, y}, {across, down});
  }
  if (const Json* box = layer.Find("box")) {
    const auto [x, y, width, height] = Numbers<4>(*box);
    return VectorPath::RoundedBox(Rect::Around({x, y}, {width, height}), NumberOr(layer["radius"], 0));
  }
  if (const Json* star = layer.Find("star")) {
    const auto [x, y, outer, inner, points] = Numbers<5>(*star);
    return VectorPath::Star({x, y}, outer, inner, RoundToInt(points));
  }
  if (const Json* path = layer.Find("path")) return VectorPath::FromPath(path->AsString());
  if (const Json* icon = layer.Find("icon")) return IconPath(icon->AsString(), center, size);
  if (const Json* text = layer.Find("text")) return TextPath(text->AsString(), center, size);
  Fail("it names no shape");
}

std::shared_ptr<const SpriteSource> ReadPicture(const Json& layer, SpriteLibrary& library) {
  if (const Json* sprite = layer.Find("sprite")) return library.Require(sprite->AsString()).Source();
  const Json* name = layer.Find("emoji");
  if (!name) return nullptr;
  auto emoji = std::make_shared<EmojiSource>(name->AsString());
  if (!emoji->Exists()) Fail("the emoji font has no {}", name->Dump());
  return emoji;
}

SpriteLayer ReadLayer(const Json& json, Vec2 canvas, SpriteLibrary& library) {
  RequireKnownKeys(json, {"circle", "ellipse", "box", "star", "path", "icon", "text", "emoji",
                          "sprite", "at", "size", "radius", "stroke", "grow", "blur", "outline",
                          "color", "bottomColor", "mode", "rotate", "repeat"});
  SpriteLayer layer{.stroke = NumberOr(json["stroke"], 0),
                    .grow = NumberOr(json["grow"], 0),
                    .blur = NumberOr(json["blur"], 0),
                    .outline = NumberOr(json["outline"], 0),
                    .picture = ReadPicture(json, library),
                    .color = ReadColor(json["color"]).value_or(kWhite),
                    .bottomColor = ReadColor(json["bottomColor"]),
                    .mode = ReadMode(json["mode"]),
                    .degrees = NumberOr(json["rotate"], 0)};
  const Vec2 center = PointOr(json["at"], canvas / 2.0f);
  const float size = NumberOr(json["size"], std::min(canvas.x, canvas.y));
  if (layer.picture) {
    layer.frame = Rect::Around(center, Vec2(size)).Fitted(layer.picture->Aspect());
  } else {
    layer.path = ReadPath(json, center, size);
  }
  return layer;
}

void AddCopiesAround(SpriteDrawing& drawing, SpriteLayer layer, int count) {
  for (int copy = 0; copy < count; ++copy) {
    drawing.layers.push_back(layer);
    layer.degrees += 360.0f / static_cast<float>(count);
  }
}

}  // namespace

std::shared_ptr<SpriteDrawing> ReadSpriteDrawing(const Json& definition, SpriteLibrary& library) {
  RequireKnownKeys(definition, {"size", "border", "borderColor", "layers"});
  auto drawing = std::make_shared<SpriteDrawing>();
  drawing->size = PointOr(definition["size"], drawing->size);
  drawing->border = NumberOr(definition["border"], kDefaultBorder);
  drawing->borderColor = ReadColor(definition["borderColor"]).value_or(kDefaultBorderColor);
  if (drawing->size.x <= 0 || drawing->size.y <= 0 || drawing->border < 0) {
    Fail("the size must be positive and the border not negative");
  }

  const Json::Items& layers = definition["layers"].AsArray();
  for (size_t i = 0; i < layers.size(); ++i) {
    try {
      AddCopiesAround(*drawing, ReadLayer(layers[i], drawing->size, library),
                      RoundToInt(NumberOr(layers[i]["repeat"], 1)));
    } catch (const std::exception& error) {
      Fail("layers[{}]: {}", i, error.what());
    }
  }
  return drawing;
}

}  // namespace engine
