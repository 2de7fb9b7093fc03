// Writes the fuzzers' seeds, tests/fuzz/corpus/NAME/*, each made by the program's own writers.
// Run from the checkout: build/release/fuzz_seeds

#include <filesystem>
#include <fstream>

#include "accounts/library/messages/requests.h"
#include "accounts/profile/player_profile.h"
#include "accounts/profile/player_public_data.h"
#include "backend/accounts/account_routes.h"
#include "backend/challenge/challenge_routes.h"
#include "backend/game_server/game_operations.h"
#include "backend/http/http_server.h"
#include "engine/core/strings.h"
#include "framework/save/game_state.h"
#include "framework/statistics/statistics.h"
#include "framework/util/compress_data.h"
#include "framework/util/encryption_helper.h"
#include "net/link/server_messages.h"
#include "net/wire/link_frames.h"
#include "net/wire/scene_packets.h"
#include "platform/codec/encoding.h"
#include "platform/services/local/local_sign_in.h"
#include "platform/storage/settings.h"
#include "support/temporary_folder.h"
#include "support/test_device.h"

namespace {

using engine::Bytes;
using engine::ByteView;
using engine::Json;

const std::filesystem::path kCorpus = "tests/fuzz/corpus";

// A seed of the same name is replaced whole, so the tool can be run again. Seeds that it no longer
// writes stay in the folder until someone deletes them.
void Write(std::string_view fuzzer, std::string_view name, ByteView bytes) {
  const std::filesystem::path folder = kCorpus / fuzzer;
  std::filesystem::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

void Write(std::string_view fuzzer, std::string_view name, std::string_view text) {
  Write(fuzzer, name, engine::AsBytes(text));
}

Bytes Joined(std::initializer_list<ByteView> parts) {
  Bytes joined;
  for (const ByteView part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

/// A packet's fields without the hash in front, which the fuzzers put there by a number.
template <net::Packet T>
Bytes Body(const T& packet) {
  // PacketBytes puts the hash first, so the fields start sizeof(net::PacketHash) bytes in.
  const Bytes bytes = net::PacketBytes(packet);
  return {bytes.begin() + sizeof(net::PacketHash), bytes.end()};
}

// A state with something in each of several parts: the player, the global data, a unit, a currency
// and the statistics. WriteSaves uses it twice, so a change here changes both the "played" and the
// "old_version" seed.
game::GameState PlayedState() {
  game::GameState state;
  state.initialized = true;
  state.player.dataVersionNumber = 2;
  state.player.timePlayed = 1234.5f;
  state.data["global"] = {{"TermsAccepted", "true"}, {"GDPRAccepted", "true"}};
  state.unitData["QTV_Tycoon1-oil"] = {{"level", 3}, {"cashier", 12.5}};
  state.CheckCurrency("QTV_Tycoon1")[0] = 5000;
  game::Statistics statistics;
  state.compressedStatistics = game::CompressData::CompressString(statistics.ToJson().Dump());
  return state;
}

void WriteSaves() {
  game::GameState fresh;
  Write("save", "new", fresh.ToText());
  // The same state as in "played" apart from the version number, 0 in place of 2, which leads a
  // reader to the path for older saves.
  Write("save", "old_version", [&] {
    game::GameState old = PlayedState();
    old.player.dataVersionNumber = 0;
    return old.ToText();
  }());
  Write("save", "played", PlayedState().ToText());

  // CompressString gives Base64 text, while these seeds hold the compressed bytes themselves, so
  // the text is decoded again. If it were not Base64, value() would throw and end the run.
  const auto block = [](std::string_view text) {
    return platform::FromBase64(game::CompressData::CompressString(text)).value();
  };
  Write("compressed_text", "empty", block(""));
  Write("compressed_text", "statistics", block(game::Statistics().ToJson().Dump()));
}

void WriteProfiles() {
  // The passphrase is set before the profile is loaded, and it is the same one that enciphers the
  // second seed below.
  platform::Settings::Get().SetKey("profilePassPhrase", "fuzz");
  game::PlayerProfile::Load();
  game::PlayerProfile& profile = game::PlayerProfile::local();
  profile.Name = "Ada";
  // One race without a status and one with it, so that the seed holds both forms of the optional
  // entry.
  profile.currentEvents = {{.id = "round", .races = {std::nullopt, game::RaceStatus{9, 1}}}};
  const std::string text = profile.ToJson().Dump(2);
  // The first byte tells the two seeds apart: 0 for clear text, 1 for enciphered. Both carry the
  // same profile text.
  Write("profile", "clear", Joined({Bytes{0}, engine::AsBytes(text)}));
  Write("profile", "enciphered",
        Joined({Bytes{1}, engine::AsBytes(game::EncryptionHelper::Encrypt(text, "fuzz"))}));
}

/// The relay fuzzer's records: sender, packet type, delivery method, length, body.
void WriteRelayMessages() {
  // All but kOrdered and kWait are packet types. kWait goes in the sender's place, behind the
  // players 0 and 1, in a record whose type is 0 and whose body is six zero bytes.
  constexpr std::uint8_t kFind = 0, kHello = 3, kUpdate = 10, kWait = 3, kOrdered = 3;
  // The length is a single byte, so a body may have at most 255 bytes. One of 256 would be
  // announced as 0, and the reader would take its content for further records.
  const auto record = [](std::uint8_t sender, std::uint8_t kind, ByteView body) {
    return Joined({Bytes{sender, kind, kOrdered, static_cast<std::uint8_t>(body.size())}, body});
  };
  const net::FindSession find{
      .gameId = "quorbanek", .filter = "race", .minPlayers = 2, .maxPlayers = 4, .joinWindow = 5};
  net::SceneUpdatePacket update;
  update.Init(1, 7, 40, Bytes{0, 0, 1, 1, 42});
  // Both players ask for a session before either says hello or sends an update. The records are
  // read in this order, so a new one belongs where the conversation has reached it.
  Write("relay", "two_join_and_talk",
        Joined({record(0, kFind, Body(find)), record(1, kFind, Body(find)),
                record(0, kHello, Body(net::HelloPacket{1})), record(0, kUpdate, Body(update)),
                record(kWait, 0, Bytes(6))}));
}

/// The client fuzzer's records: packet type, delivery method, length, body.
void WriteClientMessages() {
  // These numbers are this fuzzer's own. Hello is 4 here and 3 for the relay, an update 8 here and
  // 10 there, so the two lists cannot be shared.
  constexpr std::uint8_t kBye = 1, kReady = 2, kHello = 4, kCreate = 6, kDestroy = 7, kUpdate = 8;
  constexpr std::uint8_t kOrdered = 3;
  // There is no sender here, so the header has three bytes and not the relay's four. The limit of
  // 255 bytes for a body is the same.
  const auto record = [](std::uint8_t kind, ByteView body) {
    return Joined({Bytes{kind, kOrdered, static_cast<std::uint8_t>(body.size())}, body});
  };
  // The shift binds before the bar, so the ids are 33554433 and 33554434: the owner's number 2
  // above the low 24 bits, and 1 and 2 within them. The destroy record below reuses the list, so
  // that it names the components made here.
  const net::CreateObjectPacket create{
      .id = 1, .owner = 2, .prefab = 1, .componentIds = {2 << 24 | 1, 2 << 24 | 2}};
  net::SceneUpdatePacket update;
  update.Init(2, 3, 40, Bytes{2, 0, 0, 1, 0});
  Write("relay_client", "a_peer_comes_and_goes",
        Joined({record(kHello, Body(net::HelloPacket{2})), record(kCreate, Body(create)),
                record(kReady, Body(net::SessionReady{1000})), record(kUpdate, Body(update)),
                record(kDestroy, Body(net::DestroyObjectPacket{1, create.componentIds})),
                record(kBye, Body(net::Bye{2}))}));
}

/// A request of the game-server link as the game sends it.
Json RequestDocument(const net::ServerLink::Message& message, std::int64_t id) {
  // The fields are copied first, as the message is const. WriteFrames and WriteLinkReplies both
  // build their requests here, so the two kinds of seed agree on the shape of a request.
  Json document = message.fields;
  document.Set("MessageId", id);
  document.Set("Operation", static_cast<std::int32_t>(message.Operation));
  return document;
}

void WriteFrames() {
  net::FrameWriter writer(net::ScrambleTable{});
  Bytes stream{255};
  for (net::ServerLink::Message message : {net::UpdatePlayerNameMessage("0123456789abcdef", "Ada"),
                                           net::FetchProfileMessage("0123456789abcdef"),
                                           net::SetLbScoreMessage("board", "0123456789abcdef", 42),
                                           net::GetLeaderboardMessage("board", 0, 9, true)}) {
    // The frames follow each other with nothing between them, so a reader has to find the end of
    // each from the frame itself.
    const Bytes frame = writer.Frame(RequestDocument(message, 1).ToBson());
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  Write("frame_reader", "requests", stream);
}

/// The link fuzzer's replies, each a byte of flags, a length of two bytes and the document, as the
/// game server answers the requests that the fuzzer's client makes, in their order.
void WriteLinkReplies() {
  const engine::VirtualClock clock;
  // The database lives in memory: it starts empty on each run and leaves no file behind. The
  // server outlasts the calls of replies below, so what one batch stores, the next one finds.
  backend::GameOperations server(":memory:", clock);
  const backend::GameOperations::Caller caller{.sessionToken = 7, .relayAddress = "127.0.0.1:8900"};
  const std::string player = "0123456789abcdef";
  // The message ids start at 0 again in each call, and only the ids do: the server keeps its data.
  const auto replies = [&](std::vector<net::ServerLink::Message> requests) {
    Bytes stream;
    std::int64_t id = 0;
    for (const net::ServerLink::Message& request : requests) {
      const Bytes reply = server.Answer(RequestDocument(request, id++), caller).ToBson();
      // The length goes out low byte first: a reply of 300 bytes is written as 44, 1. Two bytes
      // reach up to 65535.
      const size_t size = reply.size();
      stream = Joined(
          {stream, Bytes{0, static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8)},
           reply});
    }
    return stream;
  };
  // Both visits ask this same list. The profile and the board are asked for before the score is
  // set, so on the first visit those answers come from an empty database.
  std::vector<net::ServerLink::Message> asked = {
      net::HandshakeMessage(),
      net::HandshakeMessage(),
      net::PollTimeMesssage(clock.UnixMilliseconds(), caller.sessionToken),
      net::FetchProfileMessage(player),
      net::GetLeaderboardMessage("board", 0, 9, true),
      net::GetLeaderboardPositionMessage("board", player, true),
      net::SetLbScoreMessage("board", player, 42),
      net::UpdatePlayerNameMessage(player, "Ada")};

  // A copy, because the stored profile belongs to the first visit alone; the second visit asks the
  // plain list again.
  std::vector<net::ServerLink::Message> firstVisit = asked;
  firstVisit.push_back(net::StoreProfileMessage(player, game::PlayerProfile::local().ToJson()));
  Write("server_link", "first_visit", replies(firstVisit));

  // The player's profile is stored now, and another player has a score on the board.
  replies({net::UpdatePlayerNameMessage("fedcba9876543210", "Bea"),
           net::UpdatePlayerDataMessage("fedcba9876543210",
                                        game::PlayerPublicData::CreateAndSerialize()),
           net::SetLbScoreMessage("board", "fedcba9876543210", 50)});
  // The requests are the earlier ones, but the answers differ: the profile is there to fetch, and
  // the board holds this player's 42 beside the other's 50.
  Write("server_link", "known_player", replies(asked));
}

// The byte in front, 0 or 1, is the number that stands for the packet's hash, which Body has left
// out.
void WritePackets() {
  Write("packet_reader", "find_session", Joined({Bytes{0}, Body(net::FindSession{.gameId = "g"})}));
  Write("packet_reader", "connect_info",
        Joined({Bytes{1}, Body(net::ConnectInfo{.playerId = 2, .players = {1, 2}})}));
}

// The length is taken from the body, so the seed is a well-formed request whatever text is passed
// in.
std::string Post(std::string_view path, std::string_view body) {
  return fmt::format(
      "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n\r\n{}",
      path, body.size(), body);
}

std::string Get(std::string_view target) {
  return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n", target);
}

/// A first byte that picks what the fuzzer does with the rest.
std::string Tagged(char tag, std::string_view rest) { return std::string(1, tag).append(rest); }

std::string Reply(std::string_view body) {
  return fmt::format(
      "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
      body.size(), body);
}

/// The requests as the game writes their bodies, and the replies as the backend writes them.
void WriteWebExchanges() {
  // The folder is declared before the routes, so it is destroyed after them and the database file
  // outlives its users. Both sets of routes work on that one file.
  const test::TemporaryFolder folder;
  const engine::VirtualClock clock;
  backend::AccountRoutes accounts(folder.Path() / "backend.sqlite",
                                  std::string(net::account::kDefaultApiKey));
  backend::ChallengeRoutes challenge(folder.Path() / "backend.sqlite", clock, 3);
  const kestrova::AccountSystemAPISettings settings;

  const kestrova::RegisterGoogleRequest signIn(
      platform::LocalSignIn::UserNamed("Ada", "secret").token);
  const std::string signInBody = signIn.ToJsonObject(settings).Dump();
  // The answer is kept because it serves twice, as a reply seed and as the source of the account's
  // id below.
  const std::string signedIn = accounts.Answer("/api/register_google", signInBody);
  Write("http_request", "register", Tagged(0, Post("/api/register_google", signInBody)));
  Write("http_reply", "register", Tagged(0, Reply(signedIn)));
  // The id comes out of the sign-in's reply, so the next request is made for an account that this
  // backend has just registered.
  kestrova::CommonRequest account;
  account.GlobalGuid =
      Json::Parse(signedIn)[net::account::kApplicationId]["global_guid"].AsString();
  Write("http_reply", "request_id",
        Tagged(5, Reply(accounts.Answer("/api/get_request_id",
                                        account.ToJsonObject(settings).Dump()))));

  // The text goes into the raw request, while the ask function below hands over the same two
  // values already parsed. Change them together.
  const std::string_view query = "?apiv=3&token=0123456789abcdef";
  const auto ask = [&](std::string_view route, bool isPost = false) {
    // The leading slash is dropped, or the split would begin with an empty segment.
    // "/api/getRanking/x" gives "api", "getRanking" and "x".
    backend::WebRequest request{.isPost = isPost, .segments = engine::Split(route.substr(1), '/')};
    request.query = {{"apiv", "3"}, {"token", "0123456789abcdef"}};
    return challenge.Answer(request);
  };
  // The day is read from the clock that the routes were given, so the ranking and the board are
  // asked for the day that is current to them.
  const std::string day = backend::ChallengeRoutes::ChallengeIdOn(clock.UtcNow());
  Write("http_request", "challenge",
        Tagged(1, Get(fmt::format("/api/getChallengeId/daily{}", query))));
  // The tags of replies are numbered apart from those of requests: the daily challenge is 1 as a
  // request and 6 as a reply.
  Write("http_reply", "challenge", Tagged(6, Reply(ask("/api/getChallengeId/daily"))));
  Write("http_reply", "ranking", Tagged(8, Reply(ask("/api/getRanking/" + day))));
  Write("http_reply", "board", Tagged(9, Reply(ask("/api/getLeaderboard/" + day))));
}

}  // namespace

// The device is started before anything is written. WriteProfiles must run before
// WriteLinkReplies, which stores the local profile that the former loads and fills.
int main() {
  test::TestDevice device;
  device.Start();
  WriteSaves();
  WriteProfiles();
  WriteRelayMessages();
  WriteClientMessages();
  WriteFrames();
  WriteLinkReplies();
  WritePackets();
  WriteWebExchanges();
}
