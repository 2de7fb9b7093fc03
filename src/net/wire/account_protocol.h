#pragma once

#include <string>
#include <string_view>

namespace platform {
class Settings;
}

/// What the account library and the account server agree on.
namespace net::account {

inline constexpr int kDefaultPort = 3006;
inline constexpr int PROTOCOL_VERSION = 3;
inline constexpr int NUM_PUBLIC_DATA_SLOTS = 4;
inline constexpr int NUM_PRIVATE_DATA_SLOTS = 4;
/// The most users that one fetch asks about.
inline constexpr int MAX_PUBLIC_DATA_REQUESTS = 16;

/// The member of a request that holds its payload, and of a reply that holds its contents.
inline constexpr std::string_view kApplicationId = "pistonpark";
inline constexpr std::string_view kDefaultApiKey = "pp-local-account-key";
/// Why the server refuses a sign-in whose password does not match the one that the user name
/// was first registered with. The game tells the player so.
inline constexpr std::string_view kWrongPassword = "wrong password for this user name";

/// The setting "accountApiKey". It signs requests, and is never sent or logged.
std::string ApiKey(const platform::Settings& settings);

std::string GetSHA256Hash(std::string_view rawData);
std::string GetKeyHash(std::string_view apiKey, std::string_view timestamp);
/// Despite its name, a plain hash of the three texts joined.
std::string GetHMAC(std::string_view apiKey, std::string_view timestamp, std::string_view payload);

/// "data_2" and "p_data_2".
std::string PublicSlotName(int slot);
std::string PrivateSlotName(int slot);

}  // namespace net::account
