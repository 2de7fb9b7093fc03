/*
 * Reads one font file through two libraries: HarfBuzz finds and shapes characters, and FreeType
 * supplies outlines, colour bitmaps and glyph names. Glyph ids link the two, since both number the
 * glyphs of the same face: what Shape returns can go to OutlineOf or PictureOf. Shapes and
 * outlines come out in ems with Y down, pictures in pixels. FreeType loads each glyph into the
 * same slot of the face, so both methods copy what they need before they return.
 */
#include "engine/ui/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace engine {
namespace {

// A unique_ptr that hands its pointer to a C release function, and does not call it for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

VectorPath& AsOutline(void* user) { return *static_cast<VectorPath*>(user); }
// Font units have Y pointing up, so it is flipped here.
Vec2 AsPoint(const FT_Vector* point) { return {point->x, -point->y}; }

// FreeType calls these for each piece of an outline in turn. Returning 0 tells it to go on;
// another value would stop it.
constexpr FT_Outline_Funcs kOutlineWriter{
    .move_to =
        [](const FT_Vector* to, void* user) {
          AsOutline(user).MoveTo(AsPoint(to));
          return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
          AsOutline(user).LineTo(AsPoint(to));
          return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
          AsOutline(user).CurveTo(AsPoint(control), AsPoint(to));
          return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
          AsOutline(user).CurveTo(AsPoint(first), AsPoint(second), AsPoint(to));
          return 0;
        }};

/// Ligatures would put two letters under one caret position and one colour.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                    HB_FEATURE_GLOBAL_END};

}  // namespace

struct Typeface::Handles {
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  /// Owned by the library; null when the file cannot be read.
  FT_Face face = nullptr;
  Owned<hb_font_t, hb_font_destroy> shaper;
  float emsPerUnit = 0;
};

Typeface::Typeface(const std::string& file, int index) : handles(std::make_unique<Handles>()) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) {
    handles->library.reset(library);
    // Without a face, the methods that use FreeType return 0 or an empty result.
    if (FT_New_Face(library, file.c_str(), index, &handles->face) != 0) handles->face = nullptr;
  }
  // For a file that cannot be read HarfBuzz returns an empty blob rather than null, so the steps
  // below still work and Has finds nothing.
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), index));
  // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
  // locals may be released here.
  handles->shaper.reset(hb_font_create(face.get()));
  // A new HarfBuzz font measures in the font's own units. With 1000 units to the em, an advance of
  // 550 becomes 0.55.
  handles->emsPerUnit = 1 / static_cast<float>(hb_face_get_upem(face.get()));
}

Typeface::Typeface(Typeface&& other) noexcept = default;
// Defined here because destroying the handles needs their complete type.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(handles->shaper.get(), character, &glyph);
}

unsigned Typeface::GlyphNamed(const std::string& name) const {
  // Glyph 0 is the one for missing characters, and also the answer for an unknown name.
  return handles->face ? FT_Get_Name_Index(handles->face, name.c_str()) : 0;
}

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view characters) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const int length = static_cast<int>(characters.size());
  // HarfBuzz numbers the clusters by index into `characters`, and the Shaper relies on that to
  // find each glyph's token.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(characters.data()), length, 0,
                      length);
  // Set before the guess, which fills in only what is unset and would otherwise take the language
  // from the system's locale.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(handles->shaper.get(), buffer.get(), &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph id and no longer a character.
    glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                      Vec2(positions[i].x_offset, -positions[i].y_offset) * handles->emsPerUnit,
                      static_cast<float>(positions[i].x_advance) * handles->emsPerUnit});
  }
  return glyphs;
}

VectorPath Typeface::OutlineOf(unsigned glyph) const {
  const FT_Face face = handles->face;
  // Without scaling the points are in font units, so no size has to be selected first.
  if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};
  VectorPath outline;
  FT_Outline_Decompose(&face->glyph->outline, &kOutlineWriter, &outline);
  return outline.Transformed(Transform2D::Compose(Vec2(0), 0, Vec2(handles->emsPerUnit)));
}

Picture Typeface::PictureOf(unsigned glyph) const {
  const FT_Face face = handles->face;
  // Takes the last of the bitmap sizes in the font. A font without any fails here and gives an
  // empty picture.
  if (!face || FT_Select_Size(face, face->num_fixed_sizes - 1) != 0) return {};
  if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
  const FT_Bitmap& source = face->glyph->bitmap;
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

  Picture picture({source.width, source.rows});
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Rows are `pitch` bytes apart, which may be more than four times the width.
      const unsigned char* bgra = source.buffer + y * source.pitch + x * 4;
      // Reorders the channels to RGBA from 0 to 1. FreeType's colours are premultiplied by alpha,
      // and they stay so.
      picture.At(x, y) = Vec4(bgra[2], bgra[1], bgra[0], bgra[3]) / 255.0f;
    }
  }
  return picture;
}

}  // namespace engine
