/*
 * Stateless bridge between the level code and the engine's cipher. Both directions build a cipher
 * key from the key text on each call and report failure as an empty optional, so callers have no
 * exception to expect for a bad key.
 */
#include "game/level/EncrypterDecrypter.h"

#include "engine/platform/Cipher.h"
#include "game/level/LevelAssetKey.h"

namespace game {

std::optional<std::string> EncrypterDecrypter::Key() {
    return LevelAssetKey::Load();
}

std::optional<std::string> EncrypterDecrypter::Decrypt(std::string_view input, std::string_view key) {
    // A bad key text ends the call before the input is looked at.
    const auto cipherKey = engine::cipher::Key::FromText(key);
    if (!cipherKey) return std::nullopt;
    return engine::cipher::DecryptText(input, *cipherKey);
}

std::optional<std::string> EncrypterDecrypter::Encrypt(std::string_view input, std::string_view key) {
    const auto cipherKey = engine::cipher::Key::FromText(key);
    if (!cipherKey) return std::nullopt;
    auto text = engine::cipher::EncryptText(input, *cipherKey);
    if (text.empty()) return std::nullopt;  // padding makes every real ciphertext non-empty
    return text;
}

}  // namespace game
