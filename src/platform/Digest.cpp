/*
 * Hashing, random bytes and secret comparison on top of OpenSSL, with digests and password hashes
 * given as text through toHex. A library call that reports failure becomes a std::runtime_error,
 * so a caller gets a whole result or none. Md5Prefix takes in its bytes once, in the constructor,
 * and hexWith goes on from there for each ending.
 */
#include "platform/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace platform {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return toHex({reinterpret_cast<const char*>(digest), size});
}

Md5Prefix::Md5Prefix(std::string_view bytes) : _state(EVP_MD_CTX_new()) {
    if (!_state || !EVP_DigestInit_ex(_state.get(), EVP_md5(), nullptr) ||
        !EVP_DigestUpdate(_state.get(), bytes.data(), bytes.size())) {
        throw std::runtime_error("MD5 is not available");
    }
}

Md5Prefix::~Md5Prefix() = default;

void Md5Prefix::Free::operator()(evp_md_ctx_st* state) const {
    EVP_MD_CTX_free(state);
}

std::string Md5Prefix::hexWith(std::string_view ending) const {
    // Finishing a digest ends its context, so the ending goes into a copy and `_state` stays ready
    // for the next call.
    const std::unique_ptr<EVP_MD_CTX, Free> copy(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!copy || !EVP_MD_CTX_copy_ex(copy.get(), _state.get()) ||
        !EVP_DigestUpdate(copy.get(), ending.data(), ending.size()) || !EVP_DigestFinal_ex(copy.get(), digest, &size)) {
        throw std::runtime_error("MD5 is not available");
    }
    return toHex({reinterpret_cast<const char*>(digest), size});
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // The high half comes first: 0x3f gives "3f". The unsigned type keeps a byte of 0x80 or more
    // from becoming a negative index.
    for (const unsigned char byte : bytes) text += {DIGITS[byte >> 4], DIGITS[byte & 0xf]};
    return text;
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system has no secure random source");
    }
    return bytes;
}

std::string hashPassword(std::string_view password, std::string_view salt) {
    // The count shapes the result: with another one, the same password and salt no longer match a
    // hash stored earlier.
    constexpr int ROUNDS = 100'000;
    unsigned char hash[32];
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), ROUNDS,
                           EVP_sha256(), sizeof(hash), hash)) {
        throw std::runtime_error("PBKDF2 is not available");
    }
    return toHex({reinterpret_cast<const char*>(hash), sizeof(hash)});
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The sizes must agree first, since CRYPTO_memcmp reads that many bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace platform
