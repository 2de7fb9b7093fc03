/*
 * Builds requests for `ServerLink`: each function pairs one `MessageOperation` with a JSON object
 * holding the members that go with it. Nothing is sent or kept here; the caller passes the result
 * to `ServerLink::SendMessage`, with a callback if it wants the reply. `MessageId` stays at its
 * default of 0. The member names are an agreement with the server, so they cannot be changed at
 * this end alone.
 */
#include "net/link/server_messages.h"

#include "platform/device_info.h"

namespace net {

using engine::Json;
using Message = ServerLink::Message;

Message HandshakeMessage() {
  return {MessageOperation::Handshake,
          Json::Object({{"Version", platform::DeviceInfo::Get().appVersion}})};
}

Message PollTimeMesssage(std::int64_t clientTime, std::int64_t sessionToken) {
  return {MessageOperation::GetTimeOffset,
          Json::Object({{"ClientTime", clientTime}, {"SessionToken", sessionToken}})};
}

Message GetLeaderboardMessage(std::string_view lbId, int begin, int end, bool descending) {
  return {
      MessageOperation::GetLeaderBoard,
      Json::Object({{"LbId", lbId}, {"Begin", begin}, {"End", end}, {"Descending", descending}})};
}

Message GetLeaderboardPositionMessage(std::string_view lbId, std::string_view playerId,
                                      bool descending) {
  return {MessageOperation::GetPosition,
          Json::Object({{"LbId", lbId}, {"PlayerId", playerId}, {"Descending", descending}})};
}

Message SetLbScoreMessage(std::string_view lbId, std::string_view playerId, int score) {
  return {MessageOperation::UpdateScore,
          Json::Object({{"PlayerId", playerId}, {"LbId", lbId}, {"Score", score}})};
}

Message UpdatePlayerNameMessage(std::string_view playerId, std::string_view name) {
  return {MessageOperation::UpdateFriendlyName,
          Json::Object({{"PlayerId", playerId}, {"FriendlyName", name}})};
}

Message UpdatePlayerDataMessage(std::string_view playerId, std::string_view data) {
  return {MessageOperation::UpdatePublicData,
          Json::Object({{"PlayerId", playerId}, {"PublicData", data}})};
}

// Takes the profile by value and moves it on, so a caller that is done with its document can move
// it in.
Message StoreProfileMessage(std::string_view playerId, Json profile) {
  return {MessageOperation::StoreProfile,
          Json::Object({{"PlayerId", playerId}, {"Profile", std::move(profile)}})};
}

// `Profile` goes out as an explicit null rather than being left out, so the request has the same
// members as the one that stores.
Message FetchProfileMessage(std::string_view playerId) {
  return {MessageOperation::FetchProfile,
          Json::Object({{"PlayerId", playerId}, {"Profile", nullptr}})};
}

}  // namespace net
