#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace platform {

// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
// The MD5 of some bytes followed by any of several endings, the bytes hashed only once.
class Md5Prefix {
public:
    explicit Md5Prefix(std::string_view bytes);
    ~Md5Prefix();
    Md5Prefix(const Md5Prefix&) = delete;
    Md5Prefix& operator=(const Md5Prefix&) = delete;

    // md5Hex of the bytes and then the ending.
    std::string hexWith(std::string_view ending) const;

private:
    struct Free {
        void operator()(evp_md_ctx_st* state) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> _state;
};

// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);
// Unpredictable bytes, fit for secrets and ids.
std::string secureRandomBytes(std::size_t count);
// A slow, salted hash in hexadecimal, fit for storing.
std::string hashPassword(std::string_view password, std::string_view salt);
// Compares in a time that does not tell where the texts differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace platform
