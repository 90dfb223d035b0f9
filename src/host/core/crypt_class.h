#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The scripts' cipher: Base64 text of DES-CBC ciphertext with PKCS #7 padding. The key and
/// vector are build settings. Main thread only.
namespace Corvane::CryptClass {

/// The key that scripts are packed with: 8 ASCII characters.
std::string_view EncryptKey();

/// The plain text, or the empty text on any failure. Base64 may carry white space and a
/// byte-order mark. The whole key is used, so one of other than 8 bytes never decrypts.
std::string DecryptDES(std::string_view decryptString, std::string_view decryptKey);

/// The same, but nothing when the text does not decrypt; the empty text decrypts to itself.
std::optional<std::string> TryDecryptDES(std::string_view decryptString,
                                         std::string_view decryptKey);

/// Base64 text without line breaks. The first 8 characters of the key are used; on a failure,
/// such as a shorter key, the text comes back unchanged.
std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey);

}  // namespace Corvane::CryptClass
