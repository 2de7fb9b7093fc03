/*
 * Keeps accounts, their linked platform users, tokens, devices, slots, friends and friend requests
 * in SQLite tables, which the constructor creates when they are absent. The account GUID made by
 * CreateAccount is what the other tables refer to. Lookups run through First and All, which turn
 * rows into an optional or a list, empty when nothing matches. Secrets are hashed on the way in,
 * so a check hashes the presented value again and compares it with what was kept.
 */
#include "backend/accounts/account_store.h"

#include <fmt/format.h>

#include "net/wire/account_protocol.h"
#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/guid.h"

namespace backend {
namespace {

using net::account::GetSHA256Hash;

constexpr size_t kSaltBytes = 16;
// The salt is hex text and cannot hold this character, so the first one found ends the salt.
constexpr char kSaltSeparator = ':';

// Gives two hex digits for each byte: 8 bytes make a text of 16 characters, 32 bytes one of 64.
std::string RandomDigits(size_t bytes) {
  return platform::ToHex(platform::SecureRandomBytes(bytes));
}

/// A credential is kept as "salt:hash", so that equal credentials are not seen to be equal.
std::string HashedCredential(std::string_view salt, std::string_view credential) {
  // The salt is used twice: in clear before the separator, where Authenticates reads it back, and
  // inside the hash in front of the credential.
  return fmt::format("{}{}{}", salt, kSaltSeparator,
                     GetSHA256Hash(fmt::format("{}{}", salt, credential)));
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : database(file) {
  database.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
      guid TEXT PRIMARY KEY, bid TEXT NOT NULL, request_id TEXT NOT NULL UNIQUE))");
  // The primary key ties a platform user to one account at most, while an account may have users
  // on several platforms.
  database.Run(R"(CREATE TABLE IF NOT EXISTS account_users (
      platform TEXT, id TEXT, guid TEXT NOT NULL, PRIMARY KEY (platform, id)))");
  // Must follow the creation of account_users, which it alters. A new database gets its credential
  // column here too, as the statement above does not name it.
  AddCredentials();
  database.Run(
      "CREATE TABLE IF NOT EXISTS account_tokens (guid TEXT, hash TEXT, UNIQUE (guid, hash))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS account_devices (guid TEXT, hash TEXT, UNIQUE (guid, hash))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS account_slots (guid TEXT, slot TEXT, text TEXT, UNIQUE (guid, "
      "slot))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS friends (guid TEXT, friend TEXT, UNIQUE (guid, friend))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS friend_requests (asked TEXT, asker TEXT, UNIQUE (asked, asker))");
}

// A store written before credentials were kept gains their column, empty for every user.
void AccountStore::AddCredentials() {
  bool known = false;
  // Yields one row for each column of the table. SQLite refuses to add a column that exists, so
  // the ALTER below runs only when the name was not among them.
  database.Run("SELECT name FROM pragma_table_info('account_users')", {},
               [&](const Database::Row& row) { known = known || row.Text(0) == "credential"; });
  if (!known) database.Run("ALTER TABLE account_users ADD COLUMN credential TEXT");
}

// Reads column 0 alone, so a query must select the wanted value first.
std::vector<std::string> AccountStore::All(Database::Sql sql, Database::Arguments arguments) {
  std::vector<std::string> texts;
  database.Run(sql, arguments, [&](const Database::Row& row) { texts.push_back(row.Text(0)); });
  return texts;
}

AccountStore::Found AccountStore::First(Database::Sql sql, Database::Arguments arguments) {
  std::vector<std::string> texts = All(sql, arguments);
  return texts.empty() ? Found() : std::move(texts.front());
}

// The owner must not be linked yet: Link leaves an existing link as it is, and the new GUID would
// then have no platform user. AccountOf tells beforehand.
std::string AccountStore::CreateAccount(const PlatformUser& owner) {
  const std::string guid = platform::Guid::Secure().ToText();
  // The values follow the column order of the table: guid, bid, request_id.
  database.Run("INSERT INTO accounts VALUES (?, ?, ?)", {guid, RandomDigits(8), RandomDigits(16)});
  Link(owner, guid);
  return guid;
}

void AccountStore::Link(const PlatformUser& user, Text guid) {
  // The credential is left NULL, which is how Authenticates knows a user who has yet to present
  // one. A repeated link changes nothing, even with another GUID.
  database.Run("INSERT OR IGNORE INTO account_users (platform, id, guid) VALUES (?, ?, ?)",
               {user.platform, user.id, guid});
}

bool AccountStore::Authenticates(const PlatformUser& user, Text credential) {
  const std::string kept =
      First("SELECT ifnull(credential, '') FROM account_users WHERE platform = ? AND id = ?",
            {user.platform, user.id})
          .value_or("");
  if (kept.empty()) {
    // The NULL condition means that this statement can fill in a credential but never replace one.
    database.Run(
        "UPDATE account_users SET credential = ? WHERE platform = ? AND id = ? AND credential IS "
        "NULL",
        {HashedCredential(RandomDigits(kSaltBytes), credential), user.platform, user.id});
    return true;
  }
  // With "ab12:9f" kept, the salt is "ab12". Hashing the presented credential with that same salt
  // gives the whole kept text again only if the credential matches; a fresh salt would never
  // match.
  const std::string_view salt = std::string_view(kept).substr(0, kept.find(kSaltSeparator));
  return platform::SecretsEqual(kept, HashedCredential(salt, credential));
}

AccountStore::Found AccountStore::AccountOf(const PlatformUser& user) {
  return First("SELECT guid FROM account_users WHERE platform = ? AND id = ?",
               {user.platform, user.id});
}

AccountStore::Found AccountStore::UserIdOn(Text platform, Text guid) {
  return First("SELECT id FROM account_users WHERE platform = ? AND guid = ?", {platform, guid});
}

AccountStore::Found AccountStore::BidOf(Text guid) {
  return First("SELECT bid FROM accounts WHERE guid = ?", {guid});
}

AccountStore::Found AccountStore::RequestIdOf(Text guid) {
  return First("SELECT request_id FROM accounts WHERE guid = ?", {guid});
}

AccountStore::Found AccountStore::AccountWithRequestId(Text requestId) {
  return First("SELECT guid FROM accounts WHERE request_id = ?", {requestId});
}

std::string AccountStore::IssueToken(Text guid) {
  const std::string token = RandomDigits(32);
  // Only the hash is stored, so the returned token is the one chance to hand it to the client.
  database.Run("INSERT INTO account_tokens VALUES (?, ?)", {guid, GetSHA256Hash(token)});
  return token;
}

// Token hashes carry no salt, unlike credentials, so that the query can find one by equality.
bool AccountStore::HasToken(Text guid, Text token) {
  return First("SELECT 1 FROM account_tokens WHERE guid = ? AND hash = ?",
               {guid, GetSHA256Hash(token)})
      .has_value();
}

void AccountStore::AddDevice(Text guid, Text deviceGuid) {
  // Otherwise the hash of an empty GUID would be stored, and HasDevice would then accept an empty
  // one for this account.
  if (deviceGuid.empty()) return;
  database.Run("INSERT OR IGNORE INTO account_devices VALUES (?, ?)",
               {guid, GetSHA256Hash(deviceGuid)});
}

bool AccountStore::HasDevice(Text guid, Text deviceGuid) {
  return First("SELECT 1 FROM account_devices WHERE guid = ? AND hash = ?",
               {guid, GetSHA256Hash(deviceGuid)})
      .has_value();
}

void AccountStore::SetSlot(Text guid, Text slot, Text text) {
  // The UNIQUE pair of guid and slot makes this overwrite the earlier text, so a slot holds one
  // text per account.
  database.Run("INSERT OR REPLACE INTO account_slots VALUES (?, ?, ?)", {guid, slot, text});
}

AccountStore::Found AccountStore::Slot(Text guid, Text slot) {
  return First("SELECT text FROM account_slots WHERE guid = ? AND slot = ?", {guid, slot});
}

void AccountStore::AddFriend(Text guid, Text friendGuid) {
  database.Run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {guid, friendGuid});
}

void AccountStore::RemoveFriend(Text guid, Text friendGuid) {
  database.Run("DELETE FROM friends WHERE guid = ? AND friend = ?", {guid, friendGuid});
}

std::vector<std::string> AccountStore::Friends(Text guid) {
  // Row ids grow with insertion, so the list runs from the oldest friend to the newest.
  return All("SELECT friend FROM friends WHERE guid = ? ORDER BY rowid", {guid});
}

void AccountStore::AddFriendRequest(Text asked, Text asker) {
  database.Run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?)", {asked, asker});
}

bool AccountStore::TakeFriendRequest(Text asked, Text asker) {
  // Deleting and reporting in one statement means that a request can be taken only once: RETURNING
  // yields a row only if one was deleted.
  return First("DELETE FROM friend_requests WHERE asked = ? AND asker = ? RETURNING 1",
               {asked, asker})
      .has_value();
}

std::vector<std::string> AccountStore::FriendRequests(Text asked) {
  return All("SELECT asker FROM friend_requests WHERE asked = ? ORDER BY rowid", {asked});
}

}  // namespace backend
