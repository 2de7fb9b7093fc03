/*
 * Checks the JSON that account requests write and account responses read, without a server.
 * Requests are turned into text and parsed again, so the tests see what would be sent, and the key
 * hashes and signatures are worked out a second time from the same settings. Responses are fed
 * hand-written replies with gaps and wrong types in them. The last test turns to the user store,
 * which writes its state to the preferences and reads it back whenever a new object is made.
 */
#include <fmt/format.h>

#include "accounts/library/account_system_user.h"
#include "accounts/library/account_system_utils.h"
#include "accounts/library/messages/requests.h"
#include "accounts/library/messages/responses.h"
#include "platform/storage/preferences.h"
#include "support/platform_test.h"

namespace kestrova {
namespace {

namespace protocol = net::account;
using testing::ElementsAre;

/// The member names of an object, in their order.
std::vector<std::string> KeysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& member : object.AsObject()) keys.push_back(member.key);
  return keys;
}

/// What the account server receives, member by member.
class AccountMessagesTest : public test::PlatformTest {
 protected:
  // Goes through text instead of using the object directly, so that a request that writes
  // malformed JSON fails here.
  Json Sent(const ISerialisableRequest& request) const {
    return Json::Parse(request.ToJsonObject(settings).Dump());
  }

  // Shared by the requests and the expected hashes; both have to use the same API key to agree.
  AccountSystemAPISettings settings;
};

TEST_F(AccountMessagesTest, TheAuthBlockProvesTheKeyAndLeavesOutWhatIsEmpty) {
  CommonRequest request(AuthenticationType::ACSToken);
  request.GlobalGuid = "ada";
  const Json auth = Sent(request)["auth"];
  // The time is read from the block itself, because the key hash is made from the API key together
  // with exactly this time.
  const std::string time = auth["time"].AsString();
  EXPECT_EQ(time, AccountSystemUtils::CurrentTimestamp());
  EXPECT_EQ(auth, Json::Parse(fmt::format(
                      R"({{"keyhash":"{}","time":"{}","device_guid":"","protocol_ver":3,)"
                      R"("auth_type":"token","global_guid":"ada"}})",
                      protocol::GetKeyHash(settings.APIKey(), time), time)));
  EXPECT_THAT(KeysOf(auth), ElementsAre("keyhash", "time", "device_guid", "protocol_ver",
                                        "auth_type", "global_guid"));

  // Until this call the device GUID is sent as an empty member. From here on it is a GUID in the
  // usual form, 32 digits and 4 hyphens, which gives the 36 characters.
  AccountSystemUtils::RefreshCurrentGUID();
  AuthenticatedRequest signedIn;
  signedIn.BID = "7";
  const Json block = Sent(signedIn)["auth"];
  EXPECT_EQ(block["device_guid"].AsString(), AccountSystemUtils::CurrentGUID());
  EXPECT_EQ(block["device_guid"].AsString().size(), 36u);
  // The global GUID was not set and is left out, whereas the access token, not set either, keeps
  // its member. An authenticated request always shows that it has a token field.
  EXPECT_THAT(KeysOf(block), ElementsAre("keyhash", "time", "device_guid", "protocol_ver",
                                         "auth_type", "bid", "access_token"));
  EXPECT_EQ(block["access_token"].AsString(), "");
}

TEST_F(AccountMessagesTest, APayloadGoesUnderTheApplicationAndIsSignedAsSent) {
  AuthenticatedRequest sender;
  sender.GlobalGuid = "ada";
  sender.AccessToken = "a \"quoted\" token";
  // The second list holds the private slots, so its item 0 becomes p_data_0. The quote inside the
  // text has to be escaped, which makes any difference between the signed and the sent form
  // visible.
  const Json payload = UpdateDataRequest({}, {AccountSystemUserData{"x\"y", true}});
  EXPECT_EQ(payload.Dump(), R"({"p_data_0":"x\"y"})");

  // The text is kept as well as the parsed document, because the signature covers characters, not
  // values.
  const std::string text =
      AuthenticatedRequestWithPayload(sender, payload).ToJsonObject(settings).Dump();
  const Json document = Json::Parse(text);
  EXPECT_THAT(KeysOf(document), ElementsAre("auth", settings.m_applicationId));
  const Json& auth = document["auth"];
  EXPECT_EQ(KeysOf(auth).back(), "hmac");
  EXPECT_EQ(auth["access_token"].AsString(), sender.AccessToken);
  EXPECT_EQ(document[settings.m_applicationId], payload);
  // The signature is made from the key, the time in the auth block and the payload's text. A
  // change of spacing, escaping or member order after signing would break it.
  EXPECT_EQ(auth["hmac"].AsString(),
            protocol::GetHMAC(settings.APIKey(), auth["time"].AsString(), payload.Dump()));
  // The comparison above only shows equal values; this one shows that the signed characters stand
  // unchanged in the message.
  EXPECT_NE(text.find(payload.Dump()), std::string::npos);
}

TEST_F(AccountMessagesTest, RegisterAndConnectRequestsNameTheirPlatform) {
  // The time that comes with the Game Center signature is sent in place of the current one, and
  // the key hash is made from it too. Using the clock here would separate the time from the
  // signature it belongs to.
  RegisterGameCenterRequest gameCenter({"https://k/gc.cer", "sig", "salt", "1700000000"}, "G:1");
  const Json auth = Sent(gameCenter)["auth"];
  EXPECT_THAT(KeysOf(auth),
              ElementsAre("device_guid", "protocol_ver", "auth_type", "time", "keyhash",
                          "public_key_url", "player_id", "signature", "salt", "bundle_id"));
  EXPECT_EQ(auth["time"].AsString(), "1700000000");
  EXPECT_EQ(auth["keyhash"].AsString(), protocol::GetKeyHash(settings.APIKey(), "1700000000"));

  RegisterGoogleRequest google("id-token");
  google.GlobalGuid = "ada";
  // Connecting wraps the auth block of another request and adds the account to join as the source.
  // Unlike a payload, the source is not signed, so there is no hmac.
  const Json connect = Sent(ConnectAccountRequest(google, {"G:1", AccountPlatform::GameCenter}));
  EXPECT_THAT(KeysOf(connect), ElementsAre("auth", "source"));
  EXPECT_EQ(connect["source"], Json::Parse(R"({"id":"G:1","platform":"gamecenter"})"));
  EXPECT_EQ(KeysOf(connect["auth"]).back(), "id_token");
  EXPECT_FALSE(connect["auth"].Contains("hmac"));

  const Json requestId = Sent(GetRequestIdRequest(""))["auth"];
  EXPECT_THAT(KeysOf(requestId), ElementsAre("keyhash", "time", "global_guid"));
}

TEST_F(AccountMessagesTest, AFetchAsksForEachSlotByItsNumber) {
  // Each public slot gets its own member, data_2 here, listing whom to ask about; an empty bid is
  // left out. Private slots share one list, in the order in which they were given.
  const FetchDataRequest publicOnly{.PublicSlots = {2}, .DataItems = {{"ada", "7"}, {"bob", ""}}};
  EXPECT_EQ(publicOnly.ToJsonObject().Dump(),
            R"({"data_2":[{"id":"ada","bid":"7"},{"id":"bob"}]})");
  const FetchDataRequest privateOnly{.PrivateSlots = {1, 0}};
  EXPECT_EQ(privateOnly.ToJsonObject().Dump(), R"({"p_data":[1,0]})");

  // In a row, the member that is not the bid names the user, and its value is the slot's text.
  // Ada's two rows merge into one entry with texts in slots 0 and 2, and her bid stays the first
  // one read, 7. The row with only a bid is dropped, and the private value 5 is ignored because it
  // is not a text.
  FetchDataResponse reply{.askedSlots = {0, 2}};
  reply.Deserialise(Json::Parse(R"({
      "data_0": [{"ada": "zero", "bid": "7"}, {"bid": "9"}],
      "data_2": [{"bid": "8", "bob": "two"}, {"ada": "also", "bid": "other"}],
      "p_data_1": "mine", "p_data_2": 5})"));
  ASSERT_EQ(reply.PublicData.size(), 2u);
  EXPECT_EQ(reply.PublicData[0].ID, "ada");
  EXPECT_EQ(reply.PublicData[0].BID, "7");
  EXPECT_THAT(reply.PublicData[0].Data, ElementsAre("zero", std::nullopt, "also", std::nullopt));
  EXPECT_EQ(reply.PublicData[1].ID, "bob");
  EXPECT_THAT(reply.PublicData[1].Data,
              ElementsAre(std::nullopt, std::nullopt, "two", std::nullopt));
  EXPECT_THAT(reply.PrivateData, ElementsAre(std::nullopt, "mine", std::nullopt, std::nullopt));

  // A public slot that was asked for must be in the reply. Its absence is an error, not an empty
  // result.
  FetchDataResponse missing{.askedSlots = {3}};
  EXPECT_THROW(missing.Deserialise(Json::Parse(R"({"data_0":[]})")), engine::JsonError);

  GetFacebookFriendsResponse friends;
  friends.Deserialise(Json::Parse(
      R"({"friendsList":[{"global_guid":"ada","fb_id":"f1"},{"global_guid":"bob","fb_id":3}]})"));
  ASSERT_EQ(friends.Friends.size(), 2u);
  EXPECT_EQ(friends.Friends[0].FacebookID, "f1");
  // An id of the wrong type becomes empty, but the friend stays in the list.
  EXPECT_EQ(friends.Friends[1].FacebookID, "");
}

TEST_F(AccountMessagesTest, TheUserStoreKeepsItsPlatformsInOrderAndForgetsWhatGoes) {
  using enum AccountPlatform;
  platform::Preferences& prefs = platform::Preferences::Get();
  AccountSystemUtils::RefreshCurrentGUID();
  const std::string device = AccountSystemUtils::CurrentGUID();
  {
    // This object lives only inside the block, so the next one has to get everything from the
    // preferences.
    AccountSystemUser user;
    user.UpdateAuthenticatedWithPlatform(GameCenter, true);
    user.UpdateAuthenticatedWithPlatform(Facebook, true);
    user.SetUserId(Facebook, "f");
    user.UpdateFriends({{"ada", "fa", "1", {"data"}}, {"bob", "", "2"}});
    EXPECT_EQ(user.PrimaryAccount(), GameCenter);
    EXPECT_EQ(prefs.GetString("acs_friends"),
              R"([{"global_guid":"ada","facebook_id":"fa","bid":"1"},)"
              R"({"global_guid":"bob","facebook_id":"","bid":"2"}])");
  }
  AccountSystemUser user;
  ASSERT_EQ(user.Friends().size(), 2u);
  EXPECT_EQ(user.Friends()[0].FacebookID, "fa");
  // The friend's slot data was given above but is not among the stored members, so it is gone
  // after loading.
  EXPECT_EQ(user.Friends()[0].Data[0], std::nullopt);
  EXPECT_TRUE(user.IsLoggedInToAnyOtherPlatform(Google));
  EXPECT_FALSE(user.IsLoggedInToAnyOtherPlatform(Facebook));

  user.UpdateAuthenticatedWithPlatform(GameCenter, false);
  EXPECT_EQ(user.PrimaryAccount(), Facebook);
  user.UpdateAuthenticatedWithPlatform(Facebook, false);
  EXPECT_EQ(prefs.GetString("acs_primary_account"), "None");
  EXPECT_TRUE(prefs.Has("acs_facebook_authenticated"));
  // Signing out stores a 0 instead of removing the key. The default of -1 tells a stored 0 from a
  // missing entry.
  EXPECT_EQ(prefs.GetInt("acs_facebook_authenticated", -1), 0);
  EXPECT_EQ(user.UserId(Facebook), "");
  // A fresh object reads the store, which shows that leaving Facebook also cleared the friends'
  // Facebook ids there, not just in memory.
  EXPECT_EQ(AccountSystemUser().Friends()[0].FacebookID, "");

  user.ClearAllUserData();
  EXPECT_FALSE(prefs.Has("acs_friends"));
  // The GUID belongs to the device, not to the user, so it outlives the clearing.
  EXPECT_EQ(AccountSystemUtils::CurrentGUID(), device);

  for (const std::string_view stored :
       {R"([{"global_guid":"ada"},{"bid":"lost"},3])", "[", R"({"global_guid":"ada"})"}) {
    prefs.SetString("acs_friends", stored);
    const AccountSystemUser loaded;
    // Only the first text starts with an array of objects, and of its three entries one has a
    // GUID, so one friend loads. The cut-off array and the bare object give an empty list and do
    // not throw.
    EXPECT_EQ(loaded.Friends().size(), stored.starts_with("[{") ? 1u : 0u) << stored;
  }
}

}  // namespace
}  // namespace kestrova
