/*
 * Turns tokens into cells, choosing a typeface or a sprite for each cluster of characters.
 * Neighbouring clusters with one typeface and one format gather in a run, which EndRun shapes as a
 * whole so that letters can influence each other. Whatever is not part of a run ends it before
 * adding its own cell, which keeps the cells in the order of the text. AddCell decides from the
 * cells before it whether a line may start there. The run points into the caller's tokens, so
 * these must outlive the Shaper.
 */
#include "engine/ui/text/shaping.h"

#include <fmt/format.h>

#include "engine/core/unicode.h"
#include "engine/ui/text/fonts.h"

namespace engine {
namespace {

using Kind = TextCell::Kind;

constexpr float kPictureAdvance = 1.28f;
/// The heading font is set tightly, and its outlines would clog without a little more air.
constexpr float kHeadingTracking = 0.015f;
constexpr float kHeadingWordSpacing = 0.07f;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kEmojiSelector = 0xFE0F;
// Below this, a character that the font lacks becomes an emoji only if the selector follows it.
constexpr char32_t kFirstSymbol = 0x2190;

// The range takes in kana as well as Chinese characters. A line may start with any of them, with
// no space before it.
bool IsIdeograph(char32_t character) { return character >= 0x3040 && character <= 0x9FFF; }

bool IsBreakingSpace(char32_t character) {
  return unicode::IsWhiteSpace(character) && character != kNoBreakSpace;
}

class Shaper {
 public:
  Shaper(std::span<const TextToken> tokens, Font font) : tokens(tokens), font(font) {}

  std::vector<TextCell> Run() {
    while (next < tokens.size()) {
      if (tokens[next].kind == TextToken::Kind::Character) {
        AddCharacters();
      } else {
        AddTag(tokens[next++]);
      }
    }
    EndRun();
    return std::move(cells);
  }

 private:
  void AddTag(const TextToken& token) {
    if (token.kind == TextToken::Kind::Sprite) {
      AddPicture(token, fmt::format("text/{}", static_cast<int>(token.amount)));
    } else {
      EndRun();
      AddCell(token, Kind::Glyphs, token.amount);
    }
  }

  /// Adds the characters up to the next tag that takes room.
  void AddCharacters() {
    // The text is joined across changes of format, so a combining mark stays with its letter even
    // when a tag stands between them.
    std::string text;
    for (size_t i = next; i < tokens.size() && tokens[i].kind == TextToken::Kind::Character; ++i) {
      text += unicode::Encode(tokens[i].character);
    }
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
      end = unicode::NextBoundary(text, start);
      const std::u32string cluster = unicode::Decode(text.substr(start, end - start));
      AddCluster(cluster, tokens[next]);
      // Each token gave one code point, so the size of the cluster is also the number of tokens it
      // used up.
      next += cluster.size();
    }
  }

  void AddCluster(std::u32string_view cluster, const TextToken& token) {
    const char32_t first = cluster.front();
    if (first == '\n' || first == '\t') {
      EndRun();
      AddCell(token, first == '\n' ? Kind::LineBreak : Kind::Tab, 0);
    } else if (IsPrivateUse(first)) {
      AddPicture(token, fmt::format("text/U+{:04X}", static_cast<unsigned>(first)));
    } else if (IsEmoji(cluster)) {
      AddPicture(token, "emoji:" + unicode::Encode(cluster));
    } else if (const Typeface* typeface = TypefaceFor(first, token.format)) {
      AddToRun(cluster, *typeface, token);
    } else {
      // A single question mark stands for the whole cluster, however many code points it has.
      AddToRun(U"?", fonts::Get(font), token);
    }
  }

  bool IsEmoji(std::u32string_view cluster) const {
    const char32_t first = cluster.front();
    const bool asksForIt = cluster.find(kEmojiSelector) != std::u32string_view::npos;
    const bool isSymbol = first >= kFirstSymbol && !fonts::Get(font).Has(first);
    return (asksForIt || isSymbol) && fonts::Emoji().Has(first);
  }

  const Typeface* TypefaceFor(char32_t character, const TextFormat& format) const {
    // Spaces stay in their run, which keeps the words of a right-to-left phrase in order.
    if (character == ' ' && runTypeface && runTypeface->Has(character)) return runTypeface;
    // The text's own font comes first, in the weight asked for, then the bold body font, and the
    // system's fonts last.
    const Typeface& own = fonts::Get(font, format.bold);
    if (own.Has(character)) return &own;
    const Typeface& other = fonts::Get(Font::Body, true);
    return other.Has(character) ? &other : fonts::Fallback(character);
  }

  void AddToRun(std::u32string_view cluster, const Typeface& typeface, const TextToken& token) {
    if (runTypeface && (runTypeface != &typeface || runTokens.back()->format != token.format)) {
      EndRun();
    }
    runTypeface = &typeface;
    run += cluster;
    // Fills an entry for each code point just added: a cluster of 3 after a run of 5 puts its
    // first token at 5, 6 and 7. EndRun can then look up a glyph's token by its character index.
    runTokens.resize(run.size(), &token);
  }

  void EndRun() {
    if (!runTypeface) return;
    const std::vector<ShapedGlyph> glyphs = runTypeface->Shape(run);
    // Glyphs come in the order in which they are seen, so falling character indices mean
    // right-to-left. Such a run becomes one cell under its first token, which keeps its glyphs in
    // place but lets no line or caret fall inside.
    const bool isRightToLeft =
        !glyphs.empty() && glyphs.front().character > glyphs.back().character;
    const TextToken* current = nullptr;
    for (const ShapedGlyph& glyph : glyphs) {
      const TextToken* token = runTokens[isRightToLeft ? 0 : glyph.character];
      // Tokens are compared by address: the glyphs of one cluster share a cell, while two equal
      // letters get one each.
      if (token != current) StartGlyphCell(*token, isRightToLeft);
      current = token;
      AddGlyph(glyph);
    }
    run.clear();
    runTokens.clear();
    runTypeface = nullptr;
  }

  void StartGlyphCell(const TextToken& token, bool isWholeRun) {
    // A right-to-left run that begins with a space must not count as blank, or AddGlyph would drop
    // all its glyphs.
    const bool isBlank = !isWholeRun && IsBreakingSpace(token.character);
    const float air = isBlank ? kHeadingWordSpacing : kHeadingTracking;
    const float tracking = runTypeface == &fonts::Get(Font::Heading) ? air : 0;
    AddCell(token, isBlank ? Kind::Blank : Kind::Glyphs, tracking).typeface = runTypeface;
    cellPen = 0;
  }

  void AddGlyph(ShapedGlyph glyph) {
    TextCell& cell = cells.back();
    glyph.offset.x += cellPen;
    cellPen += glyph.advance;
    // The cell's advance includes the scale, while `cellPen` and the glyph offsets do not. At
    // scale 2, two glyphs of 0.5 put the second at 0.5 and add 2 to the advance.
    cell.advance += glyph.advance * cell.format.scale;
    if (cell.kind == Kind::Glyphs) cell.glyphs.push_back(glyph);
  }

  void AddPicture(const TextToken& token, std::string sprite) {
    EndRun();
    AddCell(token, Kind::Picture, kPictureAdvance).sprite = std::move(sprite);
  }

  TextCell& AddCell(const TextToken& token, Kind kind, float advance) {
    // Both neighbours must be under "nobr", so a line may still break just before or after the
    // held words.
    const bool isHeld = token.format.noBreak && !cells.empty() && cells.back().format.noBreak;
    const bool mayStartLine = !isHeld && (endsWord || IsIdeograph(token.character));
    const bool followsLetter = !cells.empty() && cells.back().kind == Kind::Glyphs;
    // Set only after `mayStartLine` has used the value left by the previous cell. A hyphen ends a
    // word only after a letter or the like, so "well-known" may break after it but " -5" may not.
    endsWord =
        kind == Kind::Blank || kind == Kind::Tab || (token.character == '-' && followsLetter);
    cells.push_back({kind, advance * token.format.scale, mayStartLine, token.offset, token.format});
    return cells.back();
  }

  std::span<const TextToken> tokens;
  Font font;
  size_t next = 0;
  std::vector<TextCell> cells;
  bool endsWord = false;
  float cellPen = 0;

  /// The characters waiting to be shaped together, and for each the token that starts its cluster.
  std::u32string run;
  std::vector<const TextToken*> runTokens;
  const Typeface* runTypeface = nullptr;
};

}  // namespace

std::vector<TextCell> ShapeText(std::span<const TextToken> tokens, Font font) {
  return Shaper(tokens, font).Run();
}

}  // namespace engine
