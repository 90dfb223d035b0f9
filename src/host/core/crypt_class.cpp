/*
 * Encrypts and decrypts text with DES in CBC mode, carrying the ciphertext as Base64. Decryption
 * trims the text, decodes it, checks its length, runs the cipher and passes the result through
 * ToValidUtf8; encryption runs the cipher and then encodes. Both directions share Run, which
 * supplies the vector and refuses a key of the wrong size. A failure travels as an empty optional,
 * which TryDecryptDES hands on, DecryptDES turns into empty text and EncryptDES answers with its
 * input.
 */
#include "host/core/crypt_class.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/base/owned.h"
#include "engine/base/text.h"
#include "host/build_settings.h"

namespace Corvane::CryptClass {
namespace {

// The DES block size in bytes, which is also the length of its key and vector.
constexpr std::size_t blockSize = 8;

/// DES lives in OpenSSL's legacy provider, which we load into a library context of our own so
/// that the rest of the process keeps the default one.
const EVP_CIPHER* Des() {
    // Runs once. A failed fetch leaves null for the rest of the process, and Run tests for it. The
    // context is kept because the cipher belongs to it.
    static const EVP_CIPHER* const cipher = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        OSSL_PROVIDER_load(context, "legacy");
        OSSL_PROVIDER_load(context, "default");
        return EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    }();
    return cipher;
}

std::array<unsigned char, blockSize> Vector() {
    std::array<unsigned char, blockSize> vector{};
    const std::string_view hex = BuildSettings::scriptVector;
    for (std::size_t i = 0; i < blockSize; ++i) {
        // Two hex digits make one byte: "1f" gives 31, and byte 1 comes from characters 2 and 3.
        // The setting has to hold 16 digits, as stoi throws when it finds none.
        vector[i] =
            static_cast<unsigned char>(std::stoi(std::string(hex.substr(2 * i, 2)), nullptr, 16));
    }
    return vector;
}

std::optional<std::string> Run(std::string_view input, std::string_view key, bool encrypt) {
    const EVP_CIPHER* cipher = Des();
    // OpenSSL gets the key as a bare pointer without a length, so a shorter one would be read past
    // its end.
    if (!cipher || key.size() != blockSize) return std::nullopt;
    const Engine::Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    const auto vector = Vector();
    if (!context || EVP_CipherInit_ex2(context.get(), cipher,
                                       reinterpret_cast<const unsigned char*>(key.data()),
                                       vector.data(), encrypt ? 1 : 0, nullptr) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 8 bytes, so 13 bytes encrypt to 16 and 16 bytes to 24; one extra block is
    // always enough.
    std::string output(input.size() + blockSize, '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    // Decrypting holds back the last block until the final call, which checks and strips the
    // padding. For 10 bytes of plain text in 16 of ciphertext, the first call writes 8, the second
    // 2 behind them, and the output shrinks to 10.
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(std::size_t(written + last));
    return output;
}

/// Text in one block, as the pack tool writes it, decodes in one call; null when it is not that.
std::optional<std::string> DecodeBase64Block(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    if (text.size() % 4 != 0 || std::ranges::any_of(text, space)) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // The block counts the bytes that its padding stands for.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "QUI=" decodes to 3 bytes, one of them standing for the "=", so 2 remain.
    bytes.resize(std::size_t(written) - padding);
    return bytes;
}

/// Skips white space, as text wrapped at 64 or 76 columns has it.
std::optional<std::string> DecodeBase64(std::string_view text) {
    // Whatever the one-block form refuses, wrapped text included, gets a second try with the
    // streaming decoder.
    if (std::optional<std::string> block = DecodeBase64Block(text)) return block;
    const Engine::Owned<EVP_ENCODE_CTX, EVP_ENCODE_CTX_free> context(EVP_ENCODE_CTX_new());
    if (!context) return std::nullopt;
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    EVP_DecodeInit(context.get());
    // Zero is no error here: it means that the end of the data was reached. Only a negative result
    // is.
    if (EVP_DecodeUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), out + written, &last) != 1) {
        return std::nullopt;
    }
    bytes.resize(std::size_t(written + last));
    return bytes;
}

std::string EncodeBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, plus one for the terminating null that
    // EVP_EncodeBlock writes. 8 bytes need 12 + 1, and the resize drops the null.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    text.resize(std::size_t(written));
    return text;
}

}  // namespace

std::string_view EncryptKey() {
    return BuildSettings::scriptKey;
}

std::optional<std::string> TryDecryptDES(std::string_view decryptString,
                                         std::string_view decryptKey) {
    const std::string_view text = Engine::Trim(Engine::WithoutByteOrderMark(decryptString));
    if (text.empty()) return std::string();
    const std::optional<std::string> cipherText = DecodeBase64(text);
    // Padded ciphertext is never empty and always fills whole blocks, so any other length fails
    // before the cipher runs.
    if (!cipherText || cipherText->empty() || cipherText->size() % blockSize != 0) {
        return std::nullopt;
    }
    std::optional<std::string> plain = Run(*cipherText, decryptKey, false);
    if (!plain) return std::nullopt;
    return Engine::ToValidUtf8(std::move(*plain));
}

std::string DecryptDES(std::string_view decryptString, std::string_view decryptKey) {
    // Empty text can mean a failure or an empty input; a caller that must tell them apart uses
    // TryDecryptDES.
    return TryDecryptDES(decryptString, decryptKey).value_or("");
}

std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey) {
    // The first 8 characters, which need not be 8 bytes.
    const std::u32string characters = Engine::ToUtf32(encryptKey);
    if (characters.size() < blockSize) return std::string(encryptString);
    // "abcdefghij" is cut to "abcdefgh". Eight characters of two bytes each pass the test above
    // but make 16 bytes, which Run refuses, so the text comes back unchanged.
    const std::string key = Engine::ToUtf8(std::u32string_view(characters).substr(0, blockSize));
    const std::optional<std::string> cipherText = Run(encryptString, key, true);
    return cipherText ? EncodeBase64(*cipherText) : std::string(encryptString);
}

}  // namespace Corvane::CryptClass
