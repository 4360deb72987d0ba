#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The general number form, with at most 7 significant digits: 5, 2.5, 0.3333333, 1E-05, 1.234568E+07.
std::string FormatNumber(float value);
/// The same with at most 15.
std::string FormatNumber(double value);

/// The whole text, white space around it aside, must be the number. The decimal separator is a point.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
