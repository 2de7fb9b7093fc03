#include "accounts/library/messages/responses.h"

#include <algorithm>

namespace kestrova {
namespace {

using engine::Json;

std::vector<std::string> TextsOf(const Json& list) {
  std::vector<std::string> texts;
  for (const Json& item : list.AsArray()) texts.push_back(item.AsString());
  return texts;
}

/// An element is {"<the user's GUID>": "<text>", "bid": "..."}.
void AddSlotText(std::vector<PublicDataResponse>& users, int slot, const Json& element) {
  const auto text =
      std::ranges::find_if(element.AsObject(), [](auto& member) { return member.key != "bid"; });
  if (text == element.AsObject().end()) return;
  auto user = std::ranges::find(users, text->key, &PublicDataResponse::ID);
  if (user == users.end())
    user = users.insert(user, {text->key, TextOf(element["bid"]).value_or("")});
  user->Data[slot] = TextOf(text->value);
}

}  // namespace

std::optional<std::string> TextOf(const Json& value) {
  return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

void RegisterResponse::Deserialise(const Json& json) {
  BID = json["bid"].AsString();
  Token = json["token"].AsString();
  GlobalGuid = json["global_guid"].AsString();
}

void FetchDataResponse::Deserialise(const Json& json) {
  for (const int slot : askedSlots) {
    const Json* elements = json.Find(net::account::PublicSlotName(slot));
    if (!elements) throw engine::JsonError("a public slot is missing");
    if (!elements->IsArray()) continue;
    for (const Json& element : elements->AsArray()) AddSlotText(PublicData, slot, element);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    PrivateData[slot] = TextOf(json[net::account::PrivateSlotName(slot)]);
  }
}

void GetFriendsResponse::Deserialise(const Json& json) { Friends = TextsOf(json["friendsList"]); }

void GetFacebookFriendsResponse::Deserialise(const Json& json) {
  for (const Json& element : json["friendsList"].AsArray()) {
    Friends.push_back({element["global_guid"].AsString(), TextOf(element["fb_id"]).value_or("")});
  }
}

void GetFriendRequestsResponse::Deserialise(const Json& json) {
  Requests = TextsOf(json["requests"]);
}

}  // namespace kestrova
