// A packed script: Base64 of DES-CBC, which a patch server may replace.
#include "engine/base/text.h"
#include "fuzz/support/input.h"
#include "host/core/crypt_class.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Input input(Fuzz::Bytes(data, size));
    const std::string_view key = input.Take(input.Byte() % 10);
    const std::string_view text = input.Rest();
    (void)Corvane::CryptClass::TryDecryptDES(text, Corvane::CryptClass::EncryptKey());
    (void)Corvane::CryptClass::DecryptDES(text, key);
    // What we encrypt must come back whole, as text.
    const std::string sealed =
        Corvane::CryptClass::EncryptDES(text, Corvane::CryptClass::EncryptKey());
    if (Corvane::CryptClass::TryDecryptDES(sealed, Corvane::CryptClass::EncryptKey()) !=
        Engine::DecodeUtf8(text)) {
        __builtin_trap();
    }
    return 0;
}
