/*
 * Turns one decoded request into one reply document, with no knowledge of sockets. Answer wraps
 * CarryOut, which picks the work by the request's Operation number and passes reads and writes on
 * to the player store. Whatever CarryOut throws, from a wrong member type to a reply that would
 * grow too large, becomes an Error reply. The free helpers read common members of the request, and
 * the clock serves the time offset alone.
 */
#include "backend/game_server/game_operations.h"

#include "net/wire/link_frames.h"
#include "net/wire/message_operation.h"

namespace backend {
namespace {

using engine::Json;
using net::MessageOperation;

/// A generous bound on what a board's row adds to a reply besides its texts.
constexpr size_t kRowOverheadBytes = 128;

/// Clients send a text that they do not have as null.
std::string_view TextOf(const Json& member) {
  return member.IsNull() ? std::string_view() : member.AsString();
}

std::string_view PlayerOf(const Json& request) { return request["PlayerId"].AsString(); }

PlayerStore::Board BoardOf(const Json& request) {
  return {request["LbId"].AsString(), request["Descending"].AsBool()};
}

Json Handshake(const Json& request, const GameOperations::Caller& caller) {
  // A MessageId of 0 or less gets the session token alone.
  Json reply = Json::Object({{"SessionToken", caller.sessionToken}});
  if (request["MessageId"].AsInt64() > 0) {
    reply.Set("ForceUpdate", false);
    reply.Set("RelayServer", caller.relayAddress);
  }
  return reply;
}

Json TimeOffset(std::int64_t serverTime, std::int64_t clientTime) {
  std::int64_t offset = 0;
  // The client picks its time freely, so the subtraction may leave 64 bits. With a server time of
  // 1000 and a client time of 400 the offset is 600.
  if (__builtin_sub_overflow(serverTime, clientTime, &offset)) {
    throw std::out_of_range("the client's time is out of range");
  }
  return Json::Object({{"TimeOffset", offset}});
}

}  // namespace

GameOperations::GameOperations(const std::filesystem::path& databaseFile,
                               const engine::WallClock& clock)
    : store(databaseFile), clock(clock) {}

Json GameOperations::Answer(const Json& request, const Caller& caller) {
  Json reply;
  try {
    reply = CarryOut(request, caller);
  } catch (const std::exception& error) {
    // Replaces the whole reply, so nothing half built goes out with the error. MessageId is set
    // afterwards, on both paths.
    reply = Json::Object({{"Error", error.what()}});
  }
  reply.Set("MessageId", request["MessageId"]);
  return reply;
}

Json GameOperations::CarryOut(const Json& request, const Caller& caller) {
  switch (static_cast<MessageOperation>(request["Operation"].AsInt())) {
    case MessageOperation::Handshake:
      return Handshake(request, caller);
    case MessageOperation::GetTimeOffset:
      return TimeOffset(clock.UnixMilliseconds(), request["ClientTime"].AsInt64());
    case MessageOperation::GetLeaderBoard:
      return ReadBoard(request);
    case MessageOperation::GetPosition:
      return Json::Object({{"Position", store.Position(BoardOf(request), PlayerOf(request))}});
    case MessageOperation::FetchProfile:
      return FetchProfile(request);
    case MessageOperation::UpdateFriendlyName:
      store.SetName(PlayerOf(request), TextOf(request["FriendlyName"]));
      return Json::Object();
    case MessageOperation::UpdatePublicData:
      store.SetPublicData(PlayerOf(request), TextOf(request["PublicData"]));
      return Json::Object();
    case MessageOperation::UpdateScore:
      // No direction is stored with a score; it comes with each request that reads the board.
      store.SetScore(request["LbId"].AsString(), PlayerOf(request), request["Score"].AsInt());
      return Json::Object();
    case MessageOperation::StoreProfile:
      store.SetProfile(PlayerOf(request), request["Profile"]);
      return Json::Object();
    default:
      throw std::invalid_argument("unknown operation");
  }
}

Json GameOperations::ReadBoard(const Json& request) {
  int position = std::max(request["Begin"].AsInt(), 0);
  // End is inclusive: 10 to 19 gives 10 rows, and an End before Begin gives 0. The sum is done in
  // 64 bits because the largest int plus 1 would overflow.
  const auto count = std::max<std::int64_t>(std::int64_t{request["End"].AsInt()} - position + 1, 0);
  Json rows = Json::Array();
  size_t replyBytes = kRowOverheadBytes;
  store.ForEachRow(BoardOf(request), position, count, [&](PlayerStore::BoardRow row) {
    // Counted before the texts are moved out below. Three rows with 100 bytes of text each come to
    // 128 + 3 * 228 = 812; the first 128 stands for the reply around the rows.
    replyBytes += kRowOverheadBytes + row.playerKey.size() + row.name.size() + row.data.size();
    if (replyBytes > net::kMaxDocumentBytes) throw std::length_error("too many rows for one reply");
    rows.Push(Json::Object({{"position", position++},
                            {"playerKey", std::move(row.playerKey)},
                            {"name", std::move(row.name)},
                            {"score", row.score},
                            {"data", std::move(row.data)}}));
  });
  return Json::Object({{"Lb", std::move(rows)}});
}

Json GameOperations::FetchProfile(const Json& request) {
  Json reply = Json::Object();
  // Without a stored profile the reply has no Profile member at all.
  if (auto profile = store.Profile(PlayerOf(request))) reply.Set("Profile", std::move(*profile));
  return reply;
}

}  // namespace backend
