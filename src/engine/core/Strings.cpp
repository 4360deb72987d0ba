/*
 * Converts text to and from numbers and code points, changes the case of letters, and trims and
 * splits, all without regard to the locale. Both number parsers go through ParseWholeText and
 * answer with an empty optional on failure. Decoding does not fail: TakeCharacter puts a
 * replacement for what it cannot read and moves on by at least one byte.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseWholeText(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so it is removed here. "+-5" keeps its plus and therefore
    // fails, instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of range sets the error, and leftovers as in "12px" leave `end` short of the
    // end of the text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // The bytes of other letters in UTF-8 lie outside ASCII and so pass through unchanged.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

/// Takes one character off the front; a malformed sequence costs its first byte.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xfffd, kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    // The ones at the top of the first byte give the length: none for ASCII, two to four for a
    // longer sequence, and a single one for a continuation byte, which cannot come first.
    const std::size_t length = std::countl_one(lead);
    const std::string_view tail = text.substr(1, length ? length - 1 : 0);
    // Just the first byte goes here; the rest follows once the whole sequence has proved good. The
    // caller must not pass an empty text.
    text.remove_prefix(1);
    if (length == 0) return lead;
    // substr stops at the end of the text, so a sequence that is cut off shows as a tail too
    // short.
    if (length == 1 || length > 4 || tail.size() != length - 1) return kReplacement;
    // Keeps the payload bits of the first byte. E2 82 AC has length 3, so the mask is 0x0f and
    // leaves 2; the tail then makes it 0x82 and 0x20ac.
    char32_t code = lead & (0x7f >> length);
    for (char byte : tail) {
        if ((byte & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3f);
    }
    // Refuses codes spelled with more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and values past the end of Unicode.
    if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) return kReplacement;
    text.remove_prefix(tail.size());
    return code;
}

}  // namespace

// Adding zero turns -0 into 0.
std::string FormatNumber(float value) { return fmt::format("{:.7G}", value + 0.f); }
std::string FormatNumber(double value) { return fmt::format("{:.15G}", value + 0.); }

std::optional<std::int64_t> ParseInteger(std::string_view text) { return ParseWholeText<std::int64_t>(text); }

std::optional<double> ParseReal(std::string_view text) {
    const std::optional<double> value = ParseWholeText<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    // For blank text the search gives npos, which min cuts to the size, so all of it goes. Below,
    // npos plus 1 wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLead[] = {0, 0xc0, 0xe0, 0xf0};
    std::string encoded;
    for (char32_t code : text) {
        // Counts the bytes after the first: U+20AC passes two of the limits, so it takes 2 and
        // comes out as E2 82 AC.
        const int extra = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        encoded += static_cast<char>(kLead[extra] | code >> 6 * extra);
        for (int i = extra - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return encoded;
}

}  // namespace engine
