#pragma once
// The level-asset wrapping seen from the game: Base64 text of Triple DES (ECB, PKCS #7)
// ciphertext of UTF-8 JSON, under the UTF-8 bytes of a 24-character key text.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class EncrypterDecrypter {
  public:
    // The key the shipped level assets were encrypted with (see LevelAssetKey); empty when no
    // valid key is configured.
    static std::optional<std::string> Key();

    // Empty on a key that is not 24 bytes, bad Base64, a partial block or wrong padding.
    static std::optional<std::string> Decrypt(std::string_view input, std::string_view key);
    // The inverse of Decrypt; empty only on a bad key or a failure of the crypto library.
    static std::optional<std::string> Encrypt(std::string_view input, std::string_view key);
};

}  // namespace game
