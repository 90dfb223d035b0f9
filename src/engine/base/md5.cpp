/*
 * Computes MD5 digests with OpenSSL, fed in one go or piece by piece. `Finish` closes the context
 * and nothing starts it again, so each object yields one digest.
 */
#include "engine/base/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace Engine {
namespace {

EVP_MD_CTX* Digest(void* context) {
    return static_cast<EVP_MD_CTX*>(context);
}

}  // namespace

// The context is a member with its own deleter, so it is freed even when the constructor throws.
Md5::Md5() : context(EVP_MD_CTX_new(), [](void* made) { EVP_MD_CTX_free(Digest(made)); }) {
    if (!context || !EVP_DigestInit_ex(Digest(context.get()), EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
}

void Md5::Append(std::string_view bytes) {
    EVP_DigestUpdate(Digest(context.get()), bytes.data(), bytes.size());
}

std::string Md5::Finish() {
    unsigned char digest[16];
    EVP_DigestFinal_ex(Digest(context.get()), digest, nullptr);
    // The format applies to each byte, so 10 becomes "0a" and the length stays 32.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Md5::Of(std::string_view bytes) {
    Md5 md5;
    md5.Append(bytes);
    return md5.Finish();
}

std::string Md5::OfFile(const std::string& path) {
    Md5 md5;
    Files::ReadInPieces(path, [&](std::string_view piece) { md5.Append(piece); });
    return md5.Finish();
}

}  // namespace Engine
