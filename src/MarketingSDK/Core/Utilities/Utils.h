#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marketing {

/// Text helpers. Any thread may call them.
struct Utils {
    /// Random, in lower case with dashes.
    static std::string GenerateUUID();

    static std::string Base64Encode(std::string_view plainText);
    /// Throws std::invalid_argument for a text that is not Base64, as DecodeBase64Url does.
    static std::string Base64Decode(std::string_view encoded);
    static std::string EncodeBase64Url(std::string_view plainText);
    static std::string DecodeBase64Url(std::string_view encoded);

    /// Every word and every capital starts a new piece: "level endUI" gives "level_end_u_i". None for an empty text.
    static std::optional<std::string> ToSnakeCase(std::string_view input);
};

}  // namespace marketing
