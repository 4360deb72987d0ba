#pragma once

#include <string>
#include <string_view>

namespace marketing {

struct SecurityUtils {
    /// Two-key Triple DES in ECB mode under the MD5 digest of `hash`, as Base64. This is the format of stored ids and
    /// cache files; it keeps out a casual reader, no more. Any thread may call these two.
    static std::string Encrypt(std::string_view input, std::string_view hash);
    /// Throws std::invalid_argument for a text that does not decipher.
    static std::string Decrypt(std::string_view input, std::string_view hash);

    /// The SHA-1 digest of the input and the salt, in lower-case hexadecimal.
    static std::string GenerateToken(std::string_view input, std::string_view salt);
};

}  // namespace marketing
