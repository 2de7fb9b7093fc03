#pragma once

#include "engine/scene/component.h"
#include "net/link/server_link.h"
#include "net/session/connection_status.h"
#include "net/session/reconnect_delay.h"

namespace net {

/// Keeps the game-server link up, learns the relay's address and the time from it, and makes the
/// game's requests. One made while the link is down waits for the next connection.
class ServerAPI : public engine::Component {
 public:
  /// What a frame asked for leaves in that frame.
  static constexpr int kOrder = 10'001;

  static void Describe(engine::Schema<ServerAPI>& schema);

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  /// The reply's "Lb" holds the rows from `startIndex` to `endIndex`, both included. A row names
  /// its player by `PublicPlayerKey`, never by the id that the writes below take.
  void FetchLeaderboard(std::string_view leaderboardId, int startIndex, int endIndex,
                        bool descending, MessageReceived callback);
  /// The reply's "Position" counts from 0.
  void FetchLeaderboardPosition(std::string_view leaderboardId, std::string_view playerId,
                                bool descending, MessageReceived callback);
  void SendLeaderboardScore(std::string_view leaderboardId, std::string_view playerId, int score,
                            MessageReceived callback = {});
  void FetchRankLeaderboard(int startIndex, int endIndex, bool descending,
                            MessageReceived callback);
  void FetchRankLeaderboardPosition(std::string_view playerId, bool descending,
                                    MessageReceived callback);
  void UpdatePlayerName(std::string_view id, std::string_view name, MessageReceived callback = {});
  void UpdatePlayerData(std::string_view id, std::string_view data, MessageReceived callback = {});

  NetworkConnectionStatus ServerLinkConnectionStatus() const { return connectionStatus; }
  void SetServerLinkConnectionStatus(NetworkConnectionStatus status);

  /// The game server's time less the device's, in milliseconds. These work without an instance.
  static std::int64_t TimeOffset() { return Instance ? Instance->timeOffset : 0; }
  static int TimeOffsetSeconds() { return static_cast<int>(TimeOffset() / 1000); }
  /// Whether the server has told the time since the game last lost the focus.
  static bool IsTimeSyncDone() { return Instance && Instance->isTimeSyncDone; }
  static void SetTimeSyncDone(bool done);
  static void TimeSync();

  /// The device's Unix milliseconds.
  static std::int64_t LocalTime();
  void DoPollTime();
  /// Polls every ten seconds. Nothing starts it unasked.
  engine::Routine PollTime();

  /// The first one created; any other takes no part.
  static inline engine::Ref<ServerAPI> Instance;

 private:
  engine::Routine Connect();
  platform::Endpoint ChosenEndpoint() const;
  void OnLinkStatusChanged(bool connected);
  void Handshake();
  void OnHandshakeReply(const engine::Json& reply);
  engine::Routine SendSoon(ServerLink::Message message, MessageReceived callback);

  std::string host;
  int port = kDefaultGameServerPort;
  std::string developmentHost;
  int developmentPort = kDefaultGameServerPort;
  bool useDevelopmentServer = false;

  std::shared_ptr<ServerLink> link;
  NetworkConnectionStatus connectionStatus = NetworkConnectionStatus::NotConnected;
  ReconnectDelay reconnectDelay;
  std::int64_t sessionToken = 0;
  std::int64_t timeOffset = 0;
  bool isTimeSyncDone = false;
};

}  // namespace net
