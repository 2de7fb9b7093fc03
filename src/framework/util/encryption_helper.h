#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the stored online profile. Key and vector both follow from the pass phrase and the
/// setting "profileSalt", so one text always enciphers alike.
namespace game::EncryptionHelper {

std::string Encrypt(std::string_view clearText, std::string_view passPhrase);

/// Gives nothing for a damaged text or a wrong pass phrase.
std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase);

}  // namespace game::EncryptionHelper
