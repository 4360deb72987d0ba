#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/Http.h"

namespace marketing {

struct TervalonHttpClientResponse {
    enum class Result { None, Success, ConnectionError, ProtocolError, DataProcessingError, Canceled, Unknown };

    Result result = Result::None;
    std::string error;
    std::string response;
};

struct HttpOptions {
    float timeout = 0;  // seconds; 0: none
    std::vector<std::pair<std::string, std::string>> headers;
    std::string contentType;  // a header of that name wins
    std::stop_token cancellation;
};

/// Requests whose every outcome is a response. It arrives on the main thread in a later frame; a request ends, without
/// one, with its owner.
struct TervalonHttpClient {
    using OnComplete = std::function<void(const TervalonHttpClientResponse&)>;

    static void Get(engine::Object& owner, std::string url, OnComplete onComplete, const HttpOptions& options = {});
    static void Post(engine::Object& owner, std::string url, std::string body, OnComplete onComplete,
                     const HttpOptions& options = {});

    static engine::HttpRequest CreateWebRequest(bool isPost, std::string url, std::string body,
                                                const HttpOptions& options);
    /// For a routine to await.
    static engine::Routine SendRequest(engine::HttpRequest request, std::stop_token cancellation,
                                       OnComplete onComplete);
};

/// An address from the settings, with or without its last slash, and a path that begins with one.
std::string JoinUrl(std::string_view root, std::string_view path);

}  // namespace marketing
