/*
 * Turns text into wrapped Base64 ciphertext and back. Encryption takes the bytes through
 * RunTripleDesEcb and then Base64Encode; decryption goes the other way and ends in ToValidUtf8,
 * which repairs what is not well-formed text. Both directions share RunTripleDesEcb, told apart by
 * a flag. The functions keep no state between calls, and a failed step ends the chain at once, so
 * no partial output reaches the caller.
 */
#include "engine/platform/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>

#include "engine/core/Log.h"

namespace engine::cipher {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kBlockSize = 8;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Gives the symbol's place in the alphabet as its six-bit value, for example 0 for 'A' and 26 for
// 'a', or -1 for a symbol outside it, '=' included.
int SextetOf(char symbol) {
    const std::size_t position = kAlphabet.find(symbol);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

bool IsBase64Space(char symbol) {
    return symbol == ' ' || symbol == '\t' || symbol == '\r' || symbol == '\n';
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// How many bytes of a well-formed sequence start at `at`, or 0 if none does there; `consumed`
// receives the length of the longest valid prefix, which is what one U+FFFD stands for.
std::size_t Utf8SequenceAt(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t* consumed) {
    // The caller must pass a position inside the span, since this byte is read unchecked.
    const std::uint8_t lead = bytes[at];
    std::size_t length = 0;
    // Only the second byte's range depends on the lead byte; later bytes use the full 0x80 to
    // 0xBF. After 0xE0 the bytes 0x80 to 0x9F are refused, so E0 80 stops with just the lead
    // consumed.
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;   // no overlong forms
        if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;   // no overlong forms
        if (lead == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
    }
    // A byte that cannot start a sequence leaves both length and valid at 0, so the loop is
    // skipped and the result is 0.
    std::size_t valid = length == 0 ? 0 : 1;
    while (valid < length && at + valid < bytes.size()) {
        const std::uint8_t next = bytes[at + valid];
        const std::uint8_t low = valid == 1 ? secondLow : 0x80;
        const std::uint8_t high = valid == 1 ? secondHigh : 0xBF;
        if (next < low || next > high) break;
        ++valid;
    }
    *consumed = std::max<std::size_t>(valid, 1);
    return valid == length ? length : 0;
}

std::string ToValidUtf8(std::span<const std::uint8_t> bytes) {
    std::string text;
    // A first estimate only: a replacement takes three bytes and can stand for a single bad one,
    // so the text may grow past it.
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t consumed = 0;
        if (const std::size_t length = Utf8SequenceAt(bytes, at, &consumed)) {
            text.append(reinterpret_cast<const char*>(bytes.data() + at), length);
            at += length;
        } else {
            text.append(kReplacementCharacter);
            at += consumed;
        }
    }
    return text;
}

std::optional<Bytes> RunTripleDesEcb(std::span<const std::uint8_t> input, const Key& key, bool encrypt) {
    // The EVP calls count in int. Leaving one block of headroom keeps both the input length and
    // the padded output length within that range.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kBlockSize) return std::nullopt;
    // A fresh context per call, freed (and so wiped) on every path out.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes, a full block when the input is already aligned: 16 bytes encrypt
    // to 24, which just fills this buffer.
    Bytes output(input.size() + kBlockSize);
    int updateLength = 0;
    int finalLength = 0;
    // PKCS #7 padding is the EVP default.
    const bool done = context &&
                      EVP_CipherInit_ex2(context.get(), EVP_des_ede3_ecb(), key.Data().data(), nullptr,
                                         encrypt ? 1 : 0, nullptr) == 1 &&
                      EVP_CipherUpdate(context.get(), output.data(), &updateLength, input.data(),
                                       static_cast<int>(input.size())) == 1 &&
                      EVP_CipherFinal_ex(context.get(), output.data() + updateLength, &finalLength) == 1;
    if (!done) {
        // Bad padding and short input are expected data faults; keep them out of OpenSSL's
        // thread error queue so they cannot surface in an unrelated caller later.
        ERR_clear_error();
        return std::nullopt;
    }
    // Cuts the buffer to what was really written. Decrypting 16 bytes that end in 3 bytes of
    // padding leaves 13.
    output.resize(static_cast<std::size_t>(updateLength + finalLength));
    return output;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> data) {
    std::string text;
    // Rounds up to whole groups of three, each giving four symbols: 4 bytes make (4 + 2) / 3 * 4 =
    // 8 symbols.
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < data.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, data.size() - at);
        // Up to three bytes are packed from the top of a 24-bit group and missing ones stay zero.
        // The single byte 0x4D gives 0x4D0000, whose first two sextets are 19 and 16, so the
        // output is "TQ==".
        std::uint32_t group = std::uint32_t{data[at]} << 16;
        if (count > 1) group |= std::uint32_t{data[at + 1]} << 8;
        if (count > 2) group |= data[at + 2];
        text += kAlphabet[(group >> 18) & 0x3F];
        text += kAlphabet[(group >> 12) & 0x3F];
        text += count > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        text += count > 2 ? kAlphabet[group & 0x3F] : '=';
    }
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    // Blanks go first so that line breaks do not upset the length check or hide the padding at the
    // tail.
    std::copy_if(text.begin(), text.end(), std::back_inserter(symbols),
                 [](char symbol) { return !IsBase64Space(symbol); });
    if (symbols.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=')
        ++padding;
    // The last group needs at least two symbols to hold one byte, so three or more '=' cannot be
    // right; "====" ends here too.
    if (padding > 2) return std::nullopt;

    const std::size_t dataSymbols = symbols.size() - padding;
    Bytes data;
    data.reserve(symbols.size() / 4 * 3);
    for (std::size_t at = 0; at < symbols.size(); at += 4) {
        std::uint32_t group = 0;
        for (std::size_t index = at; index < at + 4; ++index) {
            // A '=' anywhere but the tail is not in the alphabet and fails here.
            const int sextet = index < dataSymbols ? SextetOf(symbols[index]) : 0;
            if (sextet < 0) return std::nullopt;
            // Padding places add zero bits, so a group still unpacks to three bytes. "TQ=="
            // becomes 4D 00 00, and the resize after the loop drops the two bytes that the padding
            // stood for.
            group = (group << 6) | static_cast<std::uint32_t>(sextet);
        }
        data.push_back(static_cast<std::uint8_t>(group >> 16));
        data.push_back(static_cast<std::uint8_t>(group >> 8));
        data.push_back(static_cast<std::uint8_t>(group));
    }
    data.resize(data.size() - padding);
    return data;
}

std::optional<Key> Key::FromText(std::string_view keyText) {
    // The size counts bytes, so a text with non-ASCII letters reaches 24 with fewer characters. A
    // wrong length is refused, not cut or filled up.
    if (keyText.size() != kSize) return std::nullopt;
    Key key;
    std::copy(keyText.begin(), keyText.end(), key.bytes_.begin());
    return key;
}

std::optional<Bytes> TripleDesEcbEncrypt(std::span<const std::uint8_t> plain, const Key& key) {
    return RunTripleDesEcb(plain, key, true);
}

std::optional<Bytes> TripleDesEcbDecrypt(std::span<const std::uint8_t> ciphertext, const Key& key) {
    return RunTripleDesEcb(ciphertext, key, false);
}

std::optional<std::string> DecryptText(std::string_view base64Ciphertext, const Key& key) {
    const std::optional<Bytes> ciphertext = Base64Decode(base64Ciphertext);
    if (!ciphertext) return std::nullopt;
    const std::optional<Bytes> plain = TripleDesEcbDecrypt(*ciphertext, key);
    if (!plain) return std::nullopt;
    return ToValidUtf8(*plain);
}

std::string EncryptText(std::string_view plainUtf8, const Key& key) {
    const std::optional<Bytes> ciphertext = TripleDesEcbEncrypt(AsBytes(plainUtf8), key);
    if (!ciphertext) {
        Log::Error("Cipher: Triple DES encryption failed in the crypto library");
        return {};
    }
    // Padding makes even an empty text one block, which encodes to 12 symbols, so a successful
    // result is not empty and cannot be confused with the failure above.
    return Base64Encode(*ciphertext);
}

}  // namespace engine::cipher
