/*
 * Writes a `Json` as JSON text or as BSON, in both cases by walking the value recursively and
 * appending to one growing buffer. Text passes through a writer that tracks the nesting depth for
 * indentation and repairs strings that are not valid UTF-8. BSON puts a byte length ahead of each
 * document, which is known only afterwards, so a placeholder is written first and filled in once
 * the content stands.
 */
#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/json.h"

namespace engine {
namespace {

class TextWriter {
 public:
  explicit TextWriter(int indent) : indent(indent) {}

  void Write(const Json& json) {
    switch (json.GetKind()) {
      case Json::Kind::Null:
        return Put("null");
      case Json::Kind::Bool:
        return Put(json.AsBool() ? "true" : "false");
      case Json::Kind::Integer:
        return Put(fmt::to_string(json.AsInt64()));
      case Json::Kind::Real:
        return WriteReal(json.AsDouble());
      case Json::Kind::String:
        return WriteString(json.AsString());
      case Json::Kind::Binary:
        // Text has no form for bytes, so they become a plain list and read back as an array, not
        // as binary.
        return WriteList("[]", json.AsBinary());
      case Json::Kind::Array:
        return WriteList("[]", json.AsArray());
      case Json::Kind::Object:
        return WriteList("{}", json.AsObject());
    }
  }

  std::string text;

 private:
  void Put(std::string_view piece) { text += piece; }

  void Write(const JsonMember& member) {
    WriteString(member.key);
    Put(indent > 0 ? ": " : ":");
    Write(member.value);
  }

  void WriteReal(double number) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(number)) return Put("null");
    const std::string digits = fmt::format("{}", number);
    Put(digits);
    // Keeps a real number real when it is read back: 5.0 formats as "5" and would return as an
    // integer, so it is written "5.0". "1e+20" needs nothing, as an exponent already marks it.
    if (digits.find_first_of(".e") == std::string::npos) Put(".0");
  }

  void WriteString(std::string_view rest) {
    // The two strings run in parallel: the character at one position of the first is written as a
    // backslash and the letter at the same position of the second.
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t", kEscapes = "\"\\bfnrt";
    text += '"';
    while (!rest.empty()) {
      const size_t length = Utf8Length(rest);
      if (length == 0) {
        Put("\uFFFD");  // a reader would refuse the whole document over one stray byte
      } else if (const size_t escape = kEscaped.find(rest[0]); escape != std::string_view::npos) {
        text += {'\\', kEscapes[escape]};
      } else if (static_cast<unsigned char>(rest[0]) < ' ') {
        Put(fmt::format("\\u{:04x}", static_cast<int>(rest[0])));
      } else if (const char* escape = LineBreakEscape(rest.substr(0, length))) {
        Put(escape);
      } else {
        Put(rest.substr(0, length));
      }
      // A malformed sequence has length 0 but must still use up one byte, or the loop would never
      // end. A cut-off E2 80 therefore gives two replacement characters.
      rest.remove_prefix(std::max<size_t>(length, 1));
    }
    text += '"';
  }

  /// The line breaks beyond ASCII, which some readers of JSON take for the end of a line.
  static const char* LineBreakEscape(std::string_view character) {
    if (character == "\u0085") return "\\u0085";
    if (character == "\u2028") return "\\u2028";
    if (character == "\u2029") return "\\u2029";
    return nullptr;
  }

  /// The length of the well-formed UTF-8 sequence at the front, or 0.
  static size_t Utf8Length(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The leading one bits of the first byte give the length: none for ASCII, 2 to 4 for a longer
    // sequence. A single one marks a continuation byte, which cannot come first. `bytes` must not
    // be empty.
    const size_t length = std::countl_one(lead);
    if (length == 0) return 1;
    if (length == 1 || length > 4 || length > bytes.size()) return 0;
    // Drops the length bits and keeps the payload. For E2 80 A8 the point grows from 0x2 to 0x80
    // to 0x2028.
    char32_t point = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
      if ((byte & 0xC0) != 0x80) return 0;
      point = point << 6 | (byte & 0x3F);
    }
    // The smallest point that needs each length. Anything lower is an overlong form, such as C0 80
    // for zero, and is refused like surrogates and points past 0x10FFFF.
    constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = point >= 0xD800 && point <= 0xDFFF;
    return point >= kLowest[length] && point <= 0x10FFFF && !isSurrogate ? length : 0;
  }

  template <class List>
  void WriteList(std::string_view brackets, const List& list) {
    text += brackets[0];
    ++depth;
    for (const auto& element : list) {
      // The first element is recognised by its address, so `list` must be contiguous and iterated
      // by reference.
      if (&element != list.data()) text += ',';
      BreakLine();
      Write(element);
    }
    // Lowered before the last break so that the closing bracket lines up with the line that opened
    // the list. An empty list stays "[]" or "{}" on one line.
    --depth;
    if (!list.empty()) BreakLine();
    text += brackets[1];
  }

  void BreakLine() {
    if (indent > 0) text.append("\n").append(depth * indent, ' ');
  }

  int indent;
  int depth = 0;
};

static_assert(std::endian::native == std::endian::little, "BSON numbers are copied as they are");

template <class T>
void Append(Bytes& out, T number) {
  out.resize(out.size() + sizeof number);
  std::memcpy(out.data() + out.size() - sizeof number, &number, sizeof number);
}

void AppendText(Bytes& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
}

// The length counts itself and the closing zero, so an empty document is 05 00 00 00 00. The start
// is kept as an index because `out` may be reallocated while the elements are written.
template <class WriteElements>
void AppendDocument(Bytes& out, WriteElements writeElements) {
  const size_t start = out.size();
  Append<std::int32_t>(out, 0);
  writeElements();
  out.push_back(0);
  const auto length = static_cast<std::int32_t>(out.size() - start);
  std::memcpy(&out[start], &length, sizeof length);
}

// These values go into the output as they are, one byte each, so neither they nor the underlying
// type can change.
enum class BsonType : std::uint8_t {
  Double = 0x01,
  String = 0x02,
  Document = 0x03,
  Array = 0x04,
  Binary = 0x05,
  Bool = 0x08,
  Null = 0x0A,
  Int32 = 0x10,
  Int64 = 0x12,
};

}  // namespace

std::string Json::Dump(int indent) const {
  TextWriter writer(indent);
  writer.Write(*this);
  return std::move(writer.text);
}

Bytes Json::ToBson() const {
  Bytes out;
  AppendDocument(out, [&] {
    for (const JsonMember& member : AsObject()) member.value.WriteBson(member.key, out);
  });
  return out;
}

void Json::WriteBson(std::string_view key, Bytes& out) const {
  // Keys are stored zero-terminated without a length, so a NUL inside would end the key early and
  // shift everything after it.
  if (key.find('\0') != std::string_view::npos) throw JsonError("a BSON key cannot hold a NUL");
  const auto begin = [&](BsonType type) {
    Append(out, type);
    AppendText(out, key);
  };
  switch (GetKind()) {
    case Kind::Null:
      return begin(BsonType::Null);
    case Kind::Bool:
      begin(BsonType::Bool);
      return Append(out, AsBool());
    case Kind::Integer:
      // A number marked wide keeps 64 bits even when it is small.
      if (std::get<Integer>(value).isWide || !std::in_range<int>(AsInt64())) {
        begin(BsonType::Int64);
        return Append(out, AsInt64());
      }
      begin(BsonType::Int32);
      return Append(out, AsInt());
    case Kind::Real:
      begin(BsonType::Double);
      return Append(out, AsDouble());
    case Kind::String:
      begin(BsonType::String);
      // Counts the closing zero: "abc" is stored with length 4. The binary length below leaves out
      // its subtype byte.
      Append(out, static_cast<std::int32_t>(AsString().size() + 1));
      return AppendText(out, AsString());
    case Kind::Binary:
      begin(BsonType::Binary);
      Append(out, static_cast<std::int32_t>(AsBinary().size()));
      out.push_back(0);  // the generic subtype
      out.insert(out.end(), AsBinary().begin(), AsBinary().end());
      return;
    case Kind::Array:
      begin(BsonType::Array);
      return AppendDocument(out, [&] {
        // A BSON array is a document whose keys are the indices as text: "0", "1", "2".
        for (size_t i = 0; i < Size(); ++i) AsArray()[i].WriteBson(fmt::to_string(i), out);
      });
    case Kind::Object: {
      begin(BsonType::Document);
      // Lengths are relative to their own document, so a finished one can be copied in unchanged.
      const Bytes document = ToBson();
      out.insert(out.end(), document.begin(), document.end());
    }
  }
}

}  // namespace engine
