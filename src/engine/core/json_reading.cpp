/*
 * Turns JSON text or BSON bytes into a `Json` as the parser goes, with no library tree in between.
 * A stack holds the containers that are still open. A finished value goes into the innermost of
 * them, or becomes the result when none is open, and a closed container counts as a finished value
 * of its parent. Errors are thrown from inside the parser's callbacks and pass through it to the
 * caller.
 */
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace engine {
namespace {

constexpr size_t kMaxDepth = 200;

/// An array or object that is being filled.
struct OpenContainer {
  /// Up to this many members, going through them is quicker than keeping an index.
  static constexpr size_t kFewMembers = 32;

  /// The member that already has `key`, or null. A peer may send a million in one object.
  Json* FindRepeat() {
    Json::Members& members = value.AsObject();
    if (members.size() <= kFewMembers) return value.Find(key);
    // Catches up with the members added since the last look: the first look past 32 members
    // indexes them all, later ones just the newcomers. Positions are kept instead of pointers,
    // because the list may move in memory as it grows.
    for (size_t i = places.size(); i < members.size(); ++i) places.emplace(members[i].key, i);
    const auto found = places.find(key);
    return found == places.end() ? nullptr : &members[found->second].value;
  }

  // A repeated key takes the later value but keeps its first place: {"a":1,"b":2,"a":3} ends as
  // a=3, b=2.
  void Add(Json item) {
    if (value.IsArray()) {
      value.Push(std::move(item));
    } else if (Json* repeat = FindRepeat()) {
      *repeat = std::move(item);
    } else {
      value.AsObject().push_back({std::move(key), std::move(item)});
    }
  }

  Json value;
  /// That of an object's next member.
  std::string key;
  std::map<std::string, size_t> places;
};

/// Builds a `Json` from the events of the library's parser.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Builder(Json::Syntax syntax) : syntax(syntax) {}

  bool null() override { return Add(nullptr); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return AddWhole(number); }
  bool number_unsigned(number_unsigned_t number) override { return AddWhole(number); }
  bool number_float(number_float_t number, const string_t&) override { return Add(number); }
  bool string(string_t& text) override { return Add(std::move(text)); }
  bool binary(binary_t& bytes) override { return Add(Json::Binary(std::move(bytes))); }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    OpenContainer& object = open.back();
    // Stays here until the value is complete, even a nested one: `Add` needs it then, and
    // `PathOfInnermost` reads it meanwhile.
    object.key = std::move(name);
    if (syntax == Json::Syntax::Authored && object.FindRepeat()) {
      throw JsonError(fmt::format("{}{}: the key is repeated", PathOfInnermost(), object.key));
    }
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    throw JsonError(std::string(message.substr(message.find("] ") + 2)));
  }

  Json result;

 private:
  template <class T>
  bool AddWhole(T number) {
    // The narrowest fit wins: 5 becomes an int, 3000000000 stays 64-bit, and 18446744073709551615,
    // too large for a signed 64-bit number, becomes a double.
    if (std::in_range<int>(number)) return Add(static_cast<int>(number));
    return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }

  bool Add(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else {
      open.back().Add(std::move(value));
    }
    return true;
  }

  bool Open(Json container) {
    // Level 200 still opens; the next one is refused.
    if (open.size() == kMaxDepth) throw JsonError("the document is nested too deeply");
    open.push_back({std::move(container)});
    return true;
  }

  bool Close() {
    // The container must leave the stack before `Add` runs, or it would be added to itself instead
    // of its parent.
    Json container = std::move(open.back().value);
    open.pop_back();
    return Add(std::move(container));
  }

  std::string PathOfInnermost() const {
    std::string path;
    // Skips the innermost level, whose key the caller appends. An open array's size is the index
    // of the element being read, so a repeated "a" in the second object of "items" gives
    // "items[1]." here.
    for (const OpenContainer& level : std::span(open).first(open.size() - 1)) {
      if (level.value.IsArray() && !path.empty()) path.pop_back();
      path += level.value.IsArray() ? fmt::format("[{}].", level.value.Size()) : level.key + ".";
    }
    return path;
  }

  Json::Syntax syntax;
  /// Outermost first.
  std::vector<OpenContainer> open;
};

}  // namespace

Json Json::Parse(std::string_view text, Syntax syntax) {
  Builder builder(syntax);
  // The returned flag can be ignored: each handler returns true or throws.
  nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/syntax == Syntax::Authored);
  return std::move(builder.result);
}

Json Json::FromBson(ByteView bytes) {
  Builder builder(Syntax::Standard);
  if (!nlohmann::json::sax_parse(AsText(bytes), &builder, nlohmann::json::input_format_t::bson)) {
    throw JsonError("the bytes are not a BSON document");
  }
  return std::move(builder.result);
}

}  // namespace engine
