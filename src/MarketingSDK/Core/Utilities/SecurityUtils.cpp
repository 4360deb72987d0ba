#include "MarketingSDK/Core/Utilities/SecurityUtils.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "MarketingSDK/Core/Utilities/Utils.h"

namespace marketing {

namespace {

std::vector<unsigned char> DigestOf(std::string_view text, const EVP_MD* algorithm) {
    std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, algorithm, nullptr)) {
        throw std::runtime_error("The digest is not available.");
    }
    digest.resize(size);
    return digest;
}

std::string ApplyTripleDes(std::string_view input, std::string_view hash, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const std::vector<unsigned char> key = DigestOf(hash, EVP_md5());
    if (!EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr, encrypt)) {
        throw std::runtime_error("The cipher is not available.");
    }
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int size = 0, tail = 0;
    if (!EVP_CipherUpdate(context.get(), out, &size, reinterpret_cast<const unsigned char*>(input.data()),
                          input.size()) ||
        !EVP_CipherFinal_ex(context.get(), out + size, &tail)) {
        ERR_clear_error();  // or this thread's next TLS call would find it
        throw std::invalid_argument("The input cannot be deciphered with this key.");
    }
    output.resize(size + tail);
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
