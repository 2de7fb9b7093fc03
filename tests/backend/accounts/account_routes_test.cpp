/*
 * Drives AccountRoutes through Answer alone, with no HTTP in between, on JSON bodies put together
 * as a client would post them. Signed turns a registration's answer into proofs over a payload,
 * and Body sets that payload's text beside them. The fixture's tests start from a new database in
 * which ada and bob are registered. The last test instead fills a database by hand with tables
 * that have no column for a credential, then opens routes on it. Refusals arrive as HttpRefusal
 * exceptions, told apart by their text.
 */
#include "backend/accounts/account_routes.h"

#include <fstream>

#include <gmock/gmock.h>

#include "backend/http/http_server.h"
#include "backend/storage/database.h"
#include "net/wire/account_protocol.h"
#include "platform/codec/encoding.h"
#include "platform/services/local/local_sign_in.h"
#include "support/temporary_folder.h"

namespace backend {
namespace {

using engine::Json;
using platform::LocalSignIn;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The routes are built with this key and the proofs are computed from it, so both sides must share
// it.
constexpr const char* kKey = "key";

/// Requests as a hostile client could write them.
class AccountRoutesTest : public testing::Test {
 protected:
  // The time "1" goes into the key hash here and into the HMAC in Signed, so a change of one needs
  // a change of all three.
  static Json Auth(std::initializer_list<engine::JsonMember> members) {
    Json auth = Json::Object(members);
    auth.Set("time", "1");
    auth.Set("keyhash", net::account::GetKeyHash(kKey, "1"));
    return auth;
  }

  // Unwraps the answer's "pistonpark" member. A refusal leaves Answer as an exception before
  // anything is parsed.
  Json Ask(std::string_view path, const std::string& body) {
    return Json::Parse(routes.Answer(path, body))["pistonpark"];
  }

  // The device is named after the player, so "ada" registers "ada's phone", which the tests below
  // spell out when they connect a platform.
  Json Register(const std::string& name, std::string_view password = "secret") {
    return RegisterWith(LocalSignIn::UserNamed(name, password).token, name + "'s phone");
  }

  // Takes the token as it is, so that a test can send a malformed one or pair a player's token
  // with another device.
  Json RegisterWith(const std::string& token, const std::string& device) {
    const Json auth = Auth({{"fbtoken", token}, {"device_guid", device}});
    return Ask("/api/register_fb", Json::Object({{"auth", auth}}).Dump());
  }

  // The signature covers this payload's exact text, so Body must be given the same string.
  static Json Signed(const Json& account, std::string_view payload) {
    return Auth({{"global_guid", account["global_guid"]},
                 {"access_token", account["token"]},
                 {"hmac", net::account::GetHMAC(kKey, "1", payload)}});
  }

  // The payload is pasted in as text and not parsed and dumped again, which could change its
  // spacing and so no longer match the signature. The doubled braces are fmt's escape for single
  // ones.
  static std::string Body(const Json& auth, std::string_view payload) {
    return fmt::format(R"({{"auth": {}, "pistonpark" : {}}})", auth.Dump(), payload);
  }

  test::TemporaryFolder folder;
  AccountRoutes routes{folder.Path() / "accounts.sqlite", kKey};
  // Registering uses routes, and routes opens its file in folder, so these members must stay
  // declared in this order.
  Json ada = Register("ada");
  Json bob = Register("bob");
};

TEST_F(AccountRoutesTest, EachProofMustBeThereAndRight) {
  // The value holds an escaped quote and then a brace, which would end the object too early for a
  // reader that merely looked for the closing brace.
  const std::string payload = R"({ "p_data_0" : "a \"} text" })";
  // Each case spoils one proof of an otherwise valid request, by a wrong value or by null. Two of
  // the wrong values are genuine elsewhere: bob's token belongs to his own account, and the other
  // signature was made with the right key for the payload {}.
  const std::tuple<const char*, Json, const char*> cases[] = {
      {"keyhash", "0", "key hash"},
      {"keyhash", nullptr, "key hash"},
      {"access_token", bob["token"], "access token"},
      {"access_token", nullptr, "access token"},
      {"hmac", Signed(ada, "{}")["hmac"], "signature"},
      {"hmac", nullptr, "signature"}};
  for (const auto& [member, value, reason] : cases) {
    Json auth = Signed(ada, payload);
    auth.Set(member, value);
    EXPECT_THAT([&] { Ask("/api/update", Body(auth, payload)); },
                ThrowsMessage<HttpRefusal>(HasSubstr(reason)));
  }

  // After this second registration, the requests below still use the token from the first, which
  // must go on working.
  Register("ada");
  Ask("/api/update", Body(Signed(ada, payload), payload));
  // Part 1 was never stored, so the answer holds part 0 alone. Bob's answer to the same request is
  // empty, as parts belong to an account.
  const std::string fetch = R"({"p_data":[0,1]})";
  EXPECT_EQ(Ask("/api/fetch", Body(Signed(ada, fetch), fetch)).Dump(),
            R"({"p_data_0":"a \"} text"})");
  EXPECT_EQ(Ask("/api/fetch", Body(Signed(bob, fetch), fetch)).Dump(), "{}");
}

TEST_F(AccountRoutesTest, OnlyADeviceOfTheAccountCanConnectAPlatformToIt) {
  // Everything but the device stays the same and names ada's account correctly, so the device
  // alone decides the outcome.
  const auto connect = [&](const char* device) {
    const Json auth = Auth({{"id_token", LocalSignIn::UserNamed("eve", "secret").token},
                            {"global_guid", ada["global_guid"]},
                            {"device_guid", device}});
    const Json source = Json::Object(
        {{"id", LocalSignIn::UserNamed("ada", "secret").id}, {"platform", "facebook"}});
    return Ask("/api/connect_google", Json::Object({{"auth", auth}, {"source", source}}).Dump());
  };
  EXPECT_THROW(connect("bob's phone"), HttpRefusal);
  EXPECT_THROW(connect(""), HttpRefusal);
  EXPECT_EQ(connect("ada's phone")["global_guid"], ada["global_guid"]);
}

TEST_F(AccountRoutesTest, ASignInNeedsThePasswordThatItsNameWasFirstGiven) {
  const std::string payload = R"({"p_data_0":"ada's garage"})";
  Ask("/api/update", Body(Signed(ada, payload), payload));
  const std::string adaToken = LocalSignIn::UserNamed("ada", "secret").token;
  // The first two tokens are well formed and fail on the password, which differs even by the case
  // of a letter. The other three fail as tokens: one encodes only the name, one is cut two
  // characters short, and one is the bare name.
  const std::pair<std::string, std::string_view> refused[] = {
      {LocalSignIn::UserNamed("ada", "Secret").token, net::account::kWrongPassword},
      {LocalSignIn::UserNamed("ada", "").token, net::account::kWrongPassword},
      {"local." + platform::ToBase64(engine::AsBytes("ada")), "platform token"},
      {adaToken.substr(0, adaToken.size() - 2), "platform token"},
      {"ada", "platform token"}};
  for (const auto& [token, reason] : refused) {
    EXPECT_THAT([&] { RegisterWith(token, "a stranger's phone"); },
                ThrowsMessage<HttpRefusal>(HasSubstr(reason)))
        << token;
  }

  // The stranger's device was not taken in, so it cannot connect a platform to ada's account.
  const auto connectEve = [&](std::string_view password, const char* device) {
    const Json auth = Auth({{"id_token", LocalSignIn::UserNamed("eve", password).token},
                            {"global_guid", ada["global_guid"]},
                            {"device_guid", device}});
    const Json source =
        Json::Object({{"id", LocalSignIn::UserNamed("ada", "").id}, {"platform", "facebook"}});
    return Ask("/api/connect_google", Json::Object({{"auth", auth}, {"source", source}}).Dump());
  };
  // This refused attempt must not fix eve's password to "secret": the next call gives "eve's" as
  // if for the first time and is accepted, after which another password is wrong.
  EXPECT_THROW(connectEve("secret", "a stranger's phone"), HttpRefusal);
  EXPECT_EQ(connectEve("eve's", "ada's phone")["global_guid"], ada["global_guid"]);
  EXPECT_THAT([&] { connectEve("not eve's", "ada's phone"); },
              ThrowsMessage<HttpRefusal>(HasSubstr(net::account::kWrongPassword)));

  // Signing in again gives the same account, and the garage stored before the refused attempts is
  // still there.
  const Json again = Register("ada");
  EXPECT_EQ(again["global_guid"], ada["global_guid"]);
  const std::string fetch = R"({"p_data":[0]})";
  EXPECT_EQ(Ask("/api/fetch", Body(Signed(again, fetch), fetch)).Dump(), payload);
}

TEST(AccountStoreTest, AStoreFromBeforePasswordsLoadsAndEachUserTakesTheFirstGiven) {
  test::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "accounts.sqlite";
  // The id does not depend on the password: the row stored with it is found below by a token made
  // with "first of all".
  const std::string adaId = LocalSignIn::UserNamed("ada", "").id;
  {
    // The block closes this connection before the routes open the same file.
    Database old(file);
    old.Run(
        "CREATE TABLE accounts (guid TEXT PRIMARY KEY, bid TEXT NOT NULL, request_id TEXT "
        "NOT NULL UNIQUE)");
    old.Run(
        "CREATE TABLE account_users (platform TEXT, id TEXT, guid TEXT NOT NULL, PRIMARY KEY "
        "(platform, id))");
    old.Run("INSERT INTO accounts VALUES ('ada-guid', 'ada-bid', 'ada-request')");
    old.Run("INSERT INTO account_users VALUES ('facebook', ?, 'ada-guid')", {adaId});
  }
  const std::string token = LocalSignIn::UserNamed("ada", "first of all").token;
  // Opens the file anew on each call, so a password is remembered between calls only if it was
  // written to the database.
  const auto registerAda = [&](std::string_view password) {
    AccountRoutes routes(file, kKey);
    const Json auth = Json::Object({{"fbtoken", LocalSignIn::UserNamed("ada", password).token},
                                    {"time", "1"},
                                    {"keyhash", net::account::GetKeyHash(kKey, "1")}});
    return Json::Parse(routes.Answer("/api/register_fb", Json::Object({{"auth", auth}}).Dump()));
  };
  EXPECT_EQ(registerAda("first of all")["pistonpark"]["global_guid"], "ada-guid");
  EXPECT_THROW(registerAda("second"), HttpRefusal);
  // The refused "second" has not replaced the password taken first.
  EXPECT_EQ(registerAda("first of all")["pistonpark"]["global_guid"], "ada-guid");

  // Searches the raw file, so that a copy in any table or column would be found. Neither the
  // password nor the credential that the token carries may stand there as it was sent.
  std::ifstream stream(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  EXPECT_THAT(bytes, testing::Not(HasSubstr("first of all")));
  EXPECT_THAT(bytes, testing::Not(HasSubstr(LocalSignIn::ClaimOf(token)->credential)));
}

}  // namespace
}  // namespace backend
