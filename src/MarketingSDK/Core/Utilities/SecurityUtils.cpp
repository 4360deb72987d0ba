#include "MarketingSDK/Core/Utilities/SecurityUtils.h"

// The cipher and its key's digest are called directly rather than fetched through OpenSSL's providers: a fetch loads
// every algorithm that the default provider has, about 2 MB of the library's pages, for two that are always the same.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <fmt/format.h>
#include <openssl/des.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "MarketingSDK/Core/Utilities/Utils.h"

namespace marketing {

namespace {

constexpr std::size_t kBlock = sizeof(DES_cblock);  // bytes

std::vector<unsigned char> DigestOf(std::string_view text, const EVP_MD* algorithm) {
    std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, algorithm, nullptr)) {
        throw std::runtime_error("The digest is not available.");
    }
    digest.resize(size);
    return digest;
}

/// Two-key Triple DES: the first half of the digest is the first and third key, the second half the second.
class TripleDes {
public:
    explicit TripleDes(std::string_view hash) {
        std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
        MD5(reinterpret_cast<const unsigned char*>(hash.data()), hash.size(), digest.data());
        DES_cblock half;
        std::copy_n(digest.data(), kBlock, half);
        DES_set_key_unchecked(&half, &first_);
        std::copy_n(digest.data() + kBlock, kBlock, half);
        DES_set_key_unchecked(&half, &second_);
    }

    /// Each block of `text` in place; its size is a whole number of blocks.
    void Apply(std::string& text, bool encrypt) {
        for (std::size_t at = 0; at < text.size(); at += kBlock) {
            auto* block = reinterpret_cast<DES_cblock*>(text.data() + at);
            DES_ecb3_encrypt(block, block, &first_, &second_, &first_, encrypt ? DES_ENCRYPT : DES_DECRYPT);
        }
    }

private:
    DES_key_schedule first_{}, second_{};
};

/// The last block is filled out with as many bytes as it lacks, each holding that count (a whole block when none is
/// lacking), so that deciphering can tell where the text ends.
std::string ApplyTripleDes(std::string_view input, std::string_view hash, bool encrypt) {
    TripleDes cipher(hash);
    if (encrypt) {
        const std::size_t padding = kBlock - input.size() % kBlock;
        std::string output(input);
        output.append(padding, static_cast<char>(padding));
        cipher.Apply(output, true);
        return output;
    }
    std::string output(input);
    const auto unreadable = [] { return std::invalid_argument("The input cannot be deciphered with this key."); };
    if (output.empty() || output.size() % kBlock != 0) throw unreadable();
    cipher.Apply(output, false);
    const auto padding = static_cast<unsigned char>(output.back());
    if (padding == 0 || padding > kBlock || !std::all_of(output.end() - padding, output.end(), [&](char c) {
            return static_cast<unsigned char>(c) == padding;
        })) {
        throw unreadable();
    }
    output.erase(output.size() - padding);
    return output;
}

}  // namespace

std::string SecurityUtils::Encrypt(std::string_view input, std::string_view hash) {
    return Utils::Base64Encode(ApplyTripleDes(input, hash, true));
}

std::string SecurityUtils::Decrypt(std::string_view input, std::string_view hash) {
    return ApplyTripleDes(Utils::Base64Decode(input), hash, false);
}

std::string SecurityUtils::GenerateToken(std::string_view input, std::string_view salt) {
    return fmt::format("{:02x}", fmt::join(DigestOf(std::string(input).append(salt), EVP_sha1()), ""));
}

}  // namespace marketing
