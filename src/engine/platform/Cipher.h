#pragma once
// The level-asset wrapping: Base64 text of Triple DES (three-key, ECB, PKCS #7) ciphertext of
// UTF-8 text. The key is the UTF-8 bytes of a 24-character key text held by the game's settings;
// nothing here knows the game's own key. Every failure is an empty optional, never an exception.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::cipher {

using Bytes = std::vector<std::uint8_t>;

// Standard alphabet with '=' padding. Decoding skips spaces, tabs and line breaks, since text
// assets often end with a newline; other characters, misplaced padding and a length that is not
// whole groups of four are rejected.
std::string Base64Encode(std::span<const std::uint8_t> data);
std::optional<Bytes> Base64Decode(std::string_view text);

class Key {
  public:
    static constexpr std::size_t kSize = 24;

    // The key is the text's UTF-8 bytes, which must number exactly 24.
    static std::optional<Key> FromText(std::string_view keyText);

    const std::array<std::uint8_t, kSize>& Data() const { return bytes_; }

  private:
    Key() = default;
    std::array<std::uint8_t, kSize> bytes_{};
};

std::optional<Bytes> TripleDesEcbEncrypt(std::span<const std::uint8_t> plain, const Key& key);
// Empty when the length is not a whole number of blocks or the padding is wrong.
std::optional<Bytes> TripleDesEcbDecrypt(std::span<const std::uint8_t> ciphertext, const Key& key);

// The two directions of a level asset. Decrypted bytes that are not valid UTF-8 have each bad
// sequence replaced by U+FFFD, so the result is always valid UTF-8 text.
std::optional<std::string> DecryptText(std::string_view base64Ciphertext, const Key& key);
// Empty only if the crypto library itself fails, which is logged.
std::string EncryptText(std::string_view plainUtf8, const Key& key);

}  // namespace engine::cipher
