#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace engine {
namespace {

constexpr size_t kMaxDepth = 200;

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
    if (syntax == Json::Syntax::Authored && open.back().value.Contains(name)) {
      throw JsonError(fmt::format("{}{}: the key is repeated", PathOfInnermost(), name));
    }
    open.back().key = std::move(name);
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
    if (std::in_range<int>(number)) return Add(static_cast<int>(number));
    return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }

  bool Add(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (JsonMember& parent = open.back(); parent.value.IsArray()) {
      parent.value.Push(std::move(value));
    } else {
      parent.value.Set(parent.key, std::move(value));
    }
    return true;
  }

  bool Open(Json container) {
    if (open.size() == kMaxDepth) throw JsonError("the document is nested too deeply");
    open.push_back({"", std::move(container)});
    return true;
  }

  bool Close() {
    Json container = std::move(open.back().value);
    open.pop_back();
    return Add(std::move(container));
  }

  std::string PathOfInnermost() const {
    std::string path;
    for (const JsonMember& level : std::span(open).first(open.size() - 1)) {
      if (level.value.IsArray() && !path.empty()) path.pop_back();
      path += level.value.IsArray() ? fmt::format("[{}].", level.value.Size()) : level.key + ".";
    }
    return path;
  }

  Json::Syntax syntax;
  /// The containers being filled, outermost first, each with the key of its next member.
  std::vector<JsonMember> open;
};

}  // namespace

Json Json::Parse(std::string_view text, Syntax syntax) {
  Builder builder(syntax);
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
