/*
 * Makes random identifiers, converts text to and from Base64 in its standard and URL forms, and
 * turns names into snake case. The URL pair is a thin layer over the standard pair: it swaps
 * characters and handles the padding, and leaves the conversion and the refusal of bad input to
 * the standard functions. Nothing is kept between calls.
 */
#include "MarketingSDK/Core/Utilities/Utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "MarketingSDK/Core/Utilities/GenericUtilities.h"
#include "engine/core/Strings.h"

namespace marketing {

std::string Utils::GenerateUUID() {
    // From the system itself: OpenSSL's generator would load all of its algorithms, about 2 MB of its pages, for this.
    std::array<unsigned char, 16> bytes;
    // A short read counts as a failure too, so no identifier is built from partly filled bytes.
    if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("The system gives no random numbers.");
    }
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the standard variant
    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Each position counts the dashes already put in, so the order must stay ascending: 32 digits
    // become 36 characters.
    for (const int dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    return text;
}

std::string Utils::Base64Encode(std::string_view plainText) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string encoded((plainText.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                    reinterpret_cast<const unsigned char*>(plainText.data()), plainText.size());
    return encoded;
}

std::string Utils::Base64Decode(std::string_view encoded) {
    encoded = engine::Trim(encoded);
    if (encoded.empty()) return {};
    const std::string_view padding = encoded.substr(std::min(encoded.find('='), encoded.size()));
    std::string plain(encoded.size() / 4 * 3 + 3, '\0');
    const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(plain.data()),
                                     reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size());
    // EVP_DecodeBlock gives -1 for bad input and counts padding as bytes: "TQ==" gives 3, and
    // resize below cuts that to 3 - 2 = 1. Comparing with the full length refuses a text of which
    // the decoder skipped a part.
    const bool whole = size > 0 && static_cast<std::size_t>(size) / 3 * 4 == encoded.size();
    if (!whole || !std::string_view("==").starts_with(padding)) {
        throw std::invalid_argument("The input is not a valid Base64 text.");
    }
    plain.resize(size - padding.size());
    return plain;
}

std::string Utils::EncodeBase64Url(std::string_view plainText) {
    std::string encoded = Base64Encode(plainText);
    std::erase(encoded, '=');
    std::ranges::replace(encoded, '+', '-');
    std::ranges::replace(encoded, '/', '_');
    return encoded;
}

std::string Utils::DecodeBase64Url(std::string_view encoded) {
    std::string standard(encoded);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Lengths of 2 and 3 gain two and one '='. A remainder of 1 gains three, which Base64Decode
    // refuses.
    standard.append((4 - standard.size() % 4) % 4, '=');
    return Base64Decode(standard);
}

std::optional<std::string> Utils::ToSnakeCase(std::string_view input) {
    if (input.empty()) return std::nullopt;
    std::string joined;
    for (const std::string& word : engine::Split(input, ' ')) {
        if (!word.empty()) joined += engine::ToUpper(word.substr(0, 1)) + word.substr(1);
    }
    std::string snake;
    for (const char c : GenericUtilities::RemoveWhitespace(joined)) {
        if (c >= 'A' && c <= 'Z') snake += '_';
        snake += c;
    }
    return engine::ToLower(snake.starts_with('_') ? snake.substr(1) : snake);
}

}  // namespace marketing
