#include "engine/platform/Cipher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace engine::cipher {
namespace {

using namespace std::string_view_literals;

// Its three 8-byte thirds differ, so a two-key or single-DES mix-up changes every answer.
constexpr std::string_view kKeyText = "Zandrel-Test-Key-24bytes";

Key TestKey() {
    return *Key::FromText(kKeyText);
}

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(Cipher, MatchesTheOpensslCommandLine) {
    // Produced with: printf '%s' "$plain" | openssl enc -des-ede3 -nosalt -a -A
    //   -K 5a616e6472656c2d546573742d4b65792d32346279746573   (the bytes of kKeyText)
    struct Case {
        std::string_view plain;
        std::string_view base64;
    };
    const Case cases[] = {
        {"", "i5+fdRxXNu8="},
        {"A", "TeykZlhRK6w="},
        {"1234567", "XNdkQt97Lkk="},
        {"12345678", "+URqvtUPAK2Ln591HFc27w=="},
        {R"({"row":28,"column":12,"playerPoint":{"x":-87.5,"y":0,"z":-87.5}})",
         "x2NsuVw7C+Wig9334BTwvA21imTQErDSmLPwNjG6WejPKS5KotHdhwAYbX/hLordJ3PEHWXi/7rOOxwfYz7rOIufn3UcVzbv"},
        {"Zandrel — Straße ü 日本", "X6wOjuyBrKS3zmSn0+LixhhGiefhDDGMhjHUkyz28iQ="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.plain));
        EXPECT_EQ(EncryptText(c.plain, TestKey()), c.base64);
        EXPECT_EQ(DecryptText(c.base64, TestKey()), std::string(c.plain));
    }
}

TEST(Cipher, RoundTripsEveryLengthAroundTheBlockSize) {
    std::mt19937 random(7);
    for (std::size_t length = 0; length <= 33; ++length) {
        SCOPED_TRACE(length);
        Bytes plain(length);
        for (auto& byte : plain)
            byte = static_cast<std::uint8_t>(random());
        const auto ciphertext = TripleDesEcbEncrypt(plain, TestKey());
        ASSERT_TRUE(ciphertext);
        EXPECT_EQ(ciphertext->size(), (length / 8 + 1) * 8);  // PKCS #7 always adds a pad
        EXPECT_EQ(TripleDesEcbDecrypt(*ciphertext, TestKey()), plain);
        EXPECT_EQ(Base64Decode(Base64Encode(plain)), plain);
    }
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(encoded);
        EXPECT_EQ(Base64Encode(BytesOf(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), BytesOf(plain));
    }
}

TEST(Base64, DecodingSkipsLineBreaksAndRejectsMalformedText) {
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy\n"), BytesOf("foobar"));
    EXPECT_EQ(Base64Decode(" Zm9v\tYg== "), BytesOf("foob"));
    const std::string_view malformed[] = {
        "Zm9",       // not whole groups of four
        "Zm9vY",     // likewise
        "Zg=",       // padding short of a group
        "Z===",      // three pads
        "====",      // nothing but pads
        "Zm=v",      // pad inside the data
        "Zg==Zm8=",  // pad before more data
        "Zm9-",      // URL-safe alphabet is not ours
        "Zm9v!",     // stray symbol
        "Zm9\0"sv,   // embedded NUL
    };
    for (std::string_view text : malformed) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(Base64Decode(text), std::nullopt);
    }
}

TEST(Cipher, RejectsCiphertextsThatAreNotWholeOrProperlyPadded) {
    const Key key = TestKey();
    // Encrypting one block and keeping only the first ciphertext block makes that block's
    // plaintext the "padding" the decrypter checks.
    const auto withFinalBlock = [&key](std::string_view block) {
        Bytes ciphertext = *TripleDesEcbEncrypt(BytesOf(block), key);
        ciphertext.resize(8);
        return Base64Encode(ciphertext);
    };
    ASSERT_EQ(DecryptText(withFinalBlock("abcdef\x02\x02"), key), "abcdef");  // the control case

    const std::string whole = EncryptText("sixteen bytes!!!", key);
    Bytes truncated = *Base64Decode(whole);
    truncated.pop_back();
    const std::pair<std::string_view, std::string> rejected[] = {
        {"pad byte zero", withFinalBlock(std::string_view("abcdefg\0", 8))},
        {"pad byte above the block size", withFinalBlock("abcdefg\x09")},
        {"plain text where the pad belongs", withFinalBlock("abcdefgh")},
        {"pad bytes that disagree", withFinalBlock("abcde\x01\x03\x03")},
        {"length not a whole block", Base64Encode(truncated)},
        {"no blocks at all", ""},
        {"not Base64", "@@@@" + whole},
    };
    for (const auto& [why, text] : rejected) {
        SCOPED_TRACE(why);
        EXPECT_EQ(DecryptText(text, key), std::nullopt);
    }
}

TEST(Cipher, KeyIsTheTwentyFourUtf8BytesOfItsText) {
    EXPECT_TRUE(Key::FromText(kKeyText));
    EXPECT_TRUE(Key::FromText("Straße-und-Weg-12345678"));  // 23 characters, 24 bytes
    const std::string_view rejected[] = {
        "",
        "Zandrel-Test-Key-24byte",    // 23 bytes
        "Zandrel-Test-Key-24bytes!",  // 25 bytes
        "Zandrel-16-bytes",           // the two-key form is not the asset format
        "Zandrel-Test-Key-24bütes",   // 24 characters, 25 bytes
    };
    for (std::string_view text : rejected) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(Key::FromText(text));
    }

    const auto other = Key::FromText("Another-Test-Key-24byte!");
    ASSERT_TRUE(other);
    EXPECT_NE(EncryptText("same text", *other), EncryptText("same text", TestKey()));
}

TEST(Cipher, DecryptedBytesThatAreNotUtf8BecomeReplacementCharacters) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    const std::string r(kReplacement);
    const std::pair<std::string_view, std::string> cases[] = {
        {"valid \xC3\xBC \xE6\x97\xA5 \xF0\x9F\x99\x82", "valid \xC3\xBC \xE6\x97\xA5 \xF0\x9F\x99\x82"},
        {"a\xFF"
         "b",
         "a" + r + "b"},
        {"cut \xC3", "cut " + r},
        {"cut \xE2\x82x", "cut " + r + "x"},  // one replacement for the whole broken prefix
        {"\xE0\x80\x80", r + r + r},          // overlong form
        {"\xED\xA0\x80", r + r + r},          // surrogate half
        {"\xF4\x90\x80\x80", r + r + r + r},  // beyond U+10FFFF
        {"\xC0\xAF", r + r},                  // overlong '/'
    };
    for (const auto& [plain, expected] : cases) {
        SCOPED_TRACE(expected);
        const std::string base64 = Base64Encode(*TripleDesEcbEncrypt(BytesOf(plain), TestKey()));
        EXPECT_EQ(DecryptText(base64, TestKey()), expected);
    }
}

}  // namespace
}  // namespace engine::cipher
