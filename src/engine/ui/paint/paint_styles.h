#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// The navy that outlines are drawn in unless content says otherwise.
inline constexpr Color kInk{0.122f, 0.165f, 0.322f};

enum class FillMethod {
  LeftToRight,
  RightToLeft,
  BottomToTop,
  TopToBottom,
  /// Both radial fills start at twelve o'clock.
  Clockwise,
  CounterClockwise,
};

/// How much of a panel or image shows.
struct Fill {
  FillMethod method = FillMethod::LeftToRight;
  float amount = 1;
};

/// A slanted band of light.
struct Shine {
  /// 0 is just off the left edge and 1 just off the right; it shows only in between.
  float position = 0;
  /// As a fraction of the width it sweeps.
  float width = 0.3f;
  float strength = 0.55f;
};

/// A rounded rectangle. The outline and the lip lie inside the rectangle, the shadow outside it.
struct PanelStyle {
  Color color = kWhite;
  /// Makes a gradient from `color` at the top.
  std::optional<Color> bottomColor;
  /// Limited to half the shorter side, so a large radius gives a pill or a disc.
  float radius = 0;

  float outlineWidth = 0;
  Color outlineColor = kBlack;

  /// The band along the bottom that makes a button look thick.
  float lipHeight = 0;
  /// A darker shade of the face when not given.
  std::optional<Color> lipColor;

  /// The opacity of a highlight over the upper half of the face.
  float gloss = 0;

  Color shadowColor = kClear;
  Vec2 shadowOffset{0, 6};
  float shadowBlur = 12;

  Fill fill;
  Shine shine;
};

struct ImageStyle {
  Color tint = kWhite;
  /// Fits a sprite inside the rectangle instead of stretching it. Textures always stretch.
  bool keepAspect = true;
  /// 1 drains all colour, for what is locked or cannot be afforded.
  float greyness = 0;
  Fill fill;
  Shine shine;
};

/// The colours of a text. They are no part of its layout, so they can change every frame for free.
struct TextInk {
  /// For what no colour tag covers; its alpha fades the whole text, outline and icons included.
  Color color = kWhite;
  Color outlineColor = kBlack;
  /// As a fraction of the font size, up to 0.18; 0.1 suits headings.
  float outline = 0;
  /// How far a second copy of the outline drops below the text, as a fraction of the font size.
  float drop = 0;
};

}  // namespace engine
