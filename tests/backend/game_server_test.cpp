#include "backend/storage/database.h"
#include "backend_fixture.h"
#include "net/wire/frame_stream.h"
#include "net/wire/message_operation.h"
#include "net/wire/public_player_key.h"

namespace backend {
namespace {

using engine::Bytes;
using engine::Json;
using Operation = net::MessageOperation;
using testing::ElementsAre;
using testing::IsEmpty;

class GameServerTest : public BackendTest {
 protected:
  net::FrameStream Connect() {
    const auto address = platform::SocketAddress::Resolve(backend->GameServerEndpoint());
    auto socket = platform::TcpSocket::Connect(address);
    while (!socket.HasConnected()) std::this_thread::yield();
    return {std::move(socket), secrets.scrambleTable};
  }

  /// Null when the server closes the connection instead.
  Json AwaitReply(net::FrameStream& stream) {
    for (int attempt = 0; attempt < 5000; ++attempt) {
      stream.Flush();
      lockstep.Stir();
      Run();
      stream.socket.WaitUntilReadable(std::chrono::milliseconds(1));
      if (!stream.Receive()) return nullptr;
      if (const auto document = stream.frames.Next()) return Json::FromBson(*document);
    }
    throw std::runtime_error("The server neither answers nor hangs up");
  }

  Json Ask(Operation operation, std::initializer_list<engine::JsonMember> members = {}) {
    Json request = Json::Object(members);
    request.Set("MessageId", nextMessageId);
    request.Set("Operation", static_cast<int>(operation));
    request.Set("GameId", secrets.sharedKey);
    link.Queue(request);
    Json reply = AwaitReply(link);
    if (!reply.IsNull()) EXPECT_EQ(reply["MessageId"], nextMessageId++);
    return reply;
  }

  void Score(std::string_view player, int score, const char* board = "event") {
    Ask(Operation::UpdateScore, {{"PlayerId", player}, {"LbId", board}, {"Score", score}});
  }

  Json Board(int begin, int end, bool descending) {
    return Ask(
        Operation::GetLeaderBoard,
        {{"LbId", "event"}, {"Begin", begin}, {"End", end}, {"Descending", descending}})["Lb"];
  }

  /// The rows' places and players, whom the tests name by single letters.
  std::vector<std::string> Standings(int begin, int end, bool descending) {
    std::vector<std::string> rows;
    const Json board = Board(begin, end, descending);
    for (const Json& row : board.AsArray()) {
      std::string player = "?";
      for (const char* letter : {"a", "b", "c", "d", "e"}) {
        if (row["playerKey"] == Json(net::PublicPlayerKey(letter))) player = letter;
      }
      rows.push_back(row["position"].Dump() + player);
    }
    return rows;
  }

  int Position(const char* player, bool descending) {
    return Ask(Operation::GetPosition,
               {{"LbId", "event"}, {"PlayerId", player}, {"Descending", descending}})["Position"]
        .AsInt();
  }

  net::LinkSecrets secrets = net::LinkSecrets::From();
  net::FrameStream link = Connect();
  std::int64_t nextMessageId = 0;
};

TEST_F(GameServerTest, HandshakesGiveATokenTheRelayAndTheTime) {
  EXPECT_TRUE(Ask(Operation::Handshake)["SessionToken"].IsInteger());
  const Json reply = Ask(Operation::Handshake);
  EXPECT_EQ(reply["ForceUpdate"], false);
  EXPECT_EQ(reply["RelayServer"], backend->RelayEndpoint().ToString());
  EXPECT_EQ(Ask(Operation::GetTimeOffset, {{"ClientTime", clock.UnixMilliseconds() - 1999},
                                           {"SessionToken", 0}})["TimeOffset"],
            1999);
}

TEST_F(GameServerTest, BoardsAndPositionsAgreeInBothDirections) {
  Score("a", 99);
  Score("b", 30);
  Score("c", 20);
  Score("d", 30);
  Score("a", 10);
  Score("e", 50, "another board");
  EXPECT_THAT(Standings(0, 100, true), ElementsAre("0b", "1d", "2c", "3a"));
  EXPECT_THAT(Standings(1, 2, false), ElementsAre("1c", "2b"));
  EXPECT_THAT(Standings(-5, 0, true), ElementsAre("0b"));
  EXPECT_THAT(Standings(3, 1, true), IsEmpty());
  EXPECT_EQ(Position("d", true), 1);
  EXPECT_EQ(Position("d", false), 3);
  EXPECT_EQ(Position("e", true), 4);
}

TEST_F(GameServerTest, WhatPlayersStoreSurvivesARestart) {
  const char* player = "'; DROP TABLE scores; --";
  const Json profile = Json::Parse(R"({"coins": 5, "cars": [null, 1.5]})");
  EXPECT_FALSE(Ask(Operation::FetchProfile, {{"PlayerId", player}}).Contains("Profile"));
  Ask(Operation::StoreProfile, {{"PlayerId", player}, {"Profile", profile}});
  Ask(Operation::UpdateFriendlyName, {{"PlayerId", player}, {"FriendlyName", "Zoë"}});
  Ask(Operation::UpdatePublicData, {{"PlayerId", player}, {"PublicData", "{}"}});
  Score(player, 7);

  Start();
  link = Connect();
  EXPECT_EQ(Ask(Operation::FetchProfile, {{"PlayerId", player}})["Profile"], profile);
  EXPECT_THAT(Board(0, 0, true).AsArray(),
              ElementsAre(Json::Object({{"position", 0},
                                        {"playerKey", net::PublicPlayerKey(player)},
                                        {"name", "Zoë"},
                                        {"score", 7},
                                        {"data", "{}"}})));
}

TEST_F(GameServerTest, WhatABoardShowsOfAPlayerCannotWriteAsThatPlayer) {
  const std::string owner = "3f2a9c4be1d04f6a8b7c5d2e1f0a9b8c";
  const Json profile = Json::Object({{"coins", 5}});
  Score(owner, 50);
  Ask(Operation::UpdateFriendlyName, {{"PlayerId", owner}, {"FriendlyName", "Ann"}});
  Ask(Operation::UpdatePublicData, {{"PlayerId", owner}, {"PublicData", "{}"}});
  Ask(Operation::StoreProfile, {{"PlayerId", owner}, {"Profile", profile}});
  const Json row = Board(0, 0, true).AsArray().at(0);

  // Whatever a rival takes from the row, the writes land on a player of the rival's own.
  for (const engine::JsonMember& member : row.AsObject()) {
    const std::string taken =
        member.value.IsString() ? member.value.AsString() : member.value.Dump();
    EXPECT_NE(taken, owner) << member.key;
    Score(taken, 1);
    Ask(Operation::UpdateFriendlyName, {{"PlayerId", taken}, {"FriendlyName", "Mallory"}});
    Ask(Operation::UpdatePublicData,
        {{"PlayerId", taken}, {"PublicData", "{\"avatarId\": \"x\"}"}});
    Ask(Operation::StoreProfile,
        {{"PlayerId", taken}, {"Profile", Json::Object({{"coins", 999}})}});
  }
  EXPECT_THAT(Board(0, 0, true).AsArray(), ElementsAre(row));
  EXPECT_EQ(Ask(Operation::FetchProfile, {{"PlayerId", owner}})["Profile"], profile);
  EXPECT_EQ(Position(owner.c_str(), true), 0);
}

TEST_F(GameServerTest, AStoreThatKeptIdsIsReadAndKeepsThemNoMore) {
  const std::string ann = "3f2a9c4be1d04f6a8b7c5d2e1f0a9b8c",
                    bea = "a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5";
  const Json profile = Json::Object({{"coins", 5}});
  Json storedProfile = profile;
  storedProfile.Set("PlayerId", ann);
  {
    // The tables as an earlier server wrote them, equal scores in the order they came.
    Database old(folder.Path() / "backend.sqlite");
    old.Run(
        "CREATE TABLE players (id TEXT PRIMARY KEY, name TEXT, public_data TEXT, profile BLOB)");
    old.Run(R"(CREATE TABLE scores (entry INTEGER PRIMARY KEY, board TEXT NOT NULL,
        player TEXT NOT NULL, score INTEGER NOT NULL, UNIQUE (board, player)))");
    const Bytes document = storedProfile.ToBson();
    old.Run("INSERT INTO players VALUES (?, 'Ann', '{}', ?)", {ann, engine::ByteView(document)});
    old.Run("INSERT INTO players (id, name) VALUES (?, 'Bea')", {bea});
    old.Run("INSERT INTO scores VALUES (7, 'event', ?, 30), (3, 'event', ?, 30)", {ann, bea});
  }
  Start();
  link = Connect();

  const auto row = [](std::string_view id, const char* name, int position, const char* data) {
    return Json::Object({{"position", position},
                         {"playerKey", net::PublicPlayerKey(id)},
                         {"name", name},
                         {"score", 30},
                         {"data", data}});
  };
  EXPECT_THAT(Board(0, 9, true).AsArray(),
              ElementsAre(row(bea, "Bea", 0, ""), row(ann, "Ann", 1, "{}")));
  EXPECT_EQ(Ask(Operation::FetchProfile, {{"PlayerId", ann}})["Profile"], profile);
  EXPECT_EQ(Position(ann.c_str(), true), 1);
  Score(ann, 40);
  EXPECT_EQ(Position(ann.c_str(), true), 0);

  Database stored(folder.Path() / "backend.sqlite");
  stored.Run("SELECT count(*) FROM sqlite_master WHERE name IN ('players', 'scores')", {},
             [](const Database::Row& found) { EXPECT_EQ(found.Integer(0), 0); });
  stored.Run("SELECT count(*) FROM game_players WHERE key IN (?, ?) OR instr(profile, ?)",
             {ann, bea, ann}, [](const Database::Row& found) { EXPECT_EQ(found.Integer(0), 0); });
}

TEST_F(GameServerTest, RequestThatCannotBeCarriedOutIsStillAnswered) {
  EXPECT_TRUE(Ask(Operation::GetNewRank).Contains("Error"));
  EXPECT_TRUE(Ask(Operation::UpdateScore, {{"Score", "many"}}).Contains("Error"));
  EXPECT_TRUE(Ask(Operation::StoreProfile, {{"PlayerId", "a"}, {"Profile", 1}}).Contains("Error"));
}

TEST_F(GameServerTest, BadClientsAreCutOffWithoutHarmToOthers) {
  Score("a", 1);
  net::FrameWriter writer(secrets.scrambleTable);
  const Bytes frame = writer.Frame(Bytes(100, 0xEE));

  net::FrameStream oversized = Connect();
  oversized.socket.Send(Bytes{static_cast<std::uint8_t>(frame[0] ^ 0x70), frame[1], 0, 0});
  EXPECT_TRUE(AwaitReply(oversized).IsNull());

  net::FrameStream wrongKey = Connect();
  wrongKey.Queue(Json::Object({{"MessageId", 0}, {"Operation", 1}, {"GameId", "guess"}}));
  EXPECT_TRUE(AwaitReply(wrongKey).IsNull());

  net::FrameStream babbler = Connect();
  babbler.socket.Send(frame);
  babbler.socket.Send(std::span(frame).first(2));
  Connect().socket.Send(std::span(frame).first(50));
  EXPECT_EQ(Position("a", true), 0);
  Run(11);
  EXPECT_TRUE(AwaitReply(babbler).IsNull());
  EXPECT_EQ(Position("a", true), 0);
}

}  // namespace
}  // namespace backend
