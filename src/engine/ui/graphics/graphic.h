#pragma once

#include "engine/core/color.h"
#include "engine/ui/paint/paint_styles.h"
#include "engine/ui/widget.h"

namespace engine {

/// Anything that is drawn in a colour. The colour's alpha fades all of it.
class Graphic : public Widget {
 public:
  static void Describe(Schema<Graphic>& schema);

  bool CatchesPointer() const override { return catchesPointer; }

  Color color = kWhite;
  bool catchesPointer = false;
};

/// A graphic that can be partly filled, and can shine.
class Surface : public Graphic {
 public:
  static void Describe(Schema<Surface>& schema);

  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::LeftToRight;
  /// Where the band of light is: it shows between 0 and 1.
  float shine = 0;
  /// Above 0, the light sweeps across by itself once in so many seconds.
  float shineEvery = 0;
  /// 1 drains all colour.
  float greyness = 0;

 protected:
  ImageStyle StyleFor(const Look& look) const;
};

}  // namespace engine
