#include "backend/accounts/account_routes.h"

#include <gmock/gmock.h>

#include "backend/http/http_server.h"
#include "net/wire/account_protocol.h"
#include "platform/services/local/local_sign_in.h"
#include "support/temporary_folder.h"

namespace backend {
namespace {

using engine::Json;
using platform::LocalSignIn;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kKey = "key";

/// Requests as a hostile client could write them.
class AccountRoutesTest : public testing::Test {
 protected:
  static Json Auth(std::initializer_list<engine::JsonMember> members) {
    Json auth = Json::Object(members);
    auth.Set("time", "1");
    auth.Set("keyhash", net::account::GetKeyHash(kKey, "1"));
    return auth;
  }

  Json Ask(std::string_view path, const std::string& body) {
    return Json::Parse(routes.Answer(path, body))["pistonpark"];
  }

  Json Register(const std::string& name) {
    const Json auth =
        Auth({{"fbtoken", LocalSignIn::UserNamed(name).token}, {"device_guid", name + "'s phone"}});
    return Ask("/api/register_fb", Json::Object({{"auth", auth}}).Dump());
  }

  static Json Signed(const Json& account, std::string_view payload) {
    return Auth({{"global_guid", account["global_guid"]},
                 {"access_token", account["token"]},
                 {"hmac", net::account::GetHMAC(kKey, "1", payload)}});
  }

  static std::string Body(const Json& auth, std::string_view payload) {
    return fmt::format(R"({{"auth": {}, "pistonpark" : {}}})", auth.Dump(), payload);
  }

  test::TemporaryFolder folder;
  AccountRoutes routes{folder.Path() / "accounts.sqlite", kKey};
  Json ada = Register("ada");
  Json bob = Register("bob");
};

TEST_F(AccountRoutesTest, EachProofMustBeThereAndRight) {
  const std::string payload = R"({ "p_data_0" : "a \"} text" })";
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

  Register("ada");
  Ask("/api/update", Body(Signed(ada, payload), payload));
  const std::string fetch = R"({"p_data":[0,1]})";
  EXPECT_EQ(Ask("/api/fetch", Body(Signed(ada, fetch), fetch)).Dump(),
            R"({"p_data_0":"a \"} text"})");
  EXPECT_EQ(Ask("/api/fetch", Body(Signed(bob, fetch), fetch)).Dump(), "{}");
}

TEST_F(AccountRoutesTest, OnlyADeviceOfTheAccountCanConnectAPlatformToIt) {
  const auto connect = [&](const char* device) {
    const Json auth = Auth({{"id_token", LocalSignIn::UserNamed("eve").token},
                            {"global_guid", ada["global_guid"]},
                            {"device_guid", device}});
    const Json source =
        Json::Object({{"id", LocalSignIn::UserNamed("ada").id}, {"platform", "facebook"}});
    return Ask("/api/connect_google", Json::Object({{"auth", auth}, {"source", source}}).Dump());
  };
  EXPECT_THROW(connect("bob's phone"), HttpRefusal);
  EXPECT_THROW(connect(""), HttpRefusal);
  EXPECT_EQ(connect("ada's phone")["global_guid"], ada["global_guid"]);
}

}  // namespace
}  // namespace backend
