/*
 * Computes the request hashes and slot names of the account protocol, with `GetKeyHash` and
 * `GetHMAC` both ending in `GetSHA256Hash`.
 */
#include "net/wire/account_protocol.h"

#include <fmt/format.h>

#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/settings.h"

namespace net::account {

std::string ApiKey(const platform::Settings& settings) {
  return settings.Key("accountApiKey", kDefaultApiKey);
}

std::string GetSHA256Hash(std::string_view rawData) {
  return platform::ToHex(platform::Sha256(engine::AsBytes(rawData)));
}

std::string GetKeyHash(std::string_view apiKey, std::string_view timestamp) {
  // With an empty payload this is the hash of the key followed directly by the timestamp.
  return GetHMAC(apiKey, timestamp, "");
}

std::string GetHMAC(std::string_view apiKey, std::string_view timestamp, std::string_view payload) {
  // The order of the three parts is part of the protocol: another order gives another hash.
  return GetSHA256Hash(fmt::format("{}{}{}", apiKey, timestamp, payload));
}

std::string PublicSlotName(int slot) { return fmt::format("data_{}", slot); }

std::string PrivateSlotName(int slot) { return fmt::format("p_data_{}", slot); }

}  // namespace net::account
