/*
 * Turns a GET or POST into a routine that an owner object runs. Get and Post build the request
 * with CreateWebRequest and hand it to SendRequest, which waits frame by frame, logs certain
 * failures and then passes a single response to the callback. Failures come through that same
 * callback as successes and are told apart by the result.
 */
#include "MarketingSDK/Core/Server/TervalonHttpClient.h"

#include "MarketingSDK/Core/SDKLog.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

namespace marketing {

namespace {

TervalonHttpClientResponse::Result ConvertResult(engine::HttpResponse::Result result) {
    using From = engine::HttpResponse::Result;
    using To = TervalonHttpClientResponse::Result;
    // A value outside these four cases drops out of the switch and becomes Unknown, so the
    // callback still gets a definite result.
    switch (result) {
        case From::Success: return To::Success;
        case From::ConnectionError: return To::ConnectionError;
        case From::ProtocolError: return To::ProtocolError;
        case From::Canceled: return To::Canceled;
    }
    return To::Unknown;
}

void ReportHttpFailure(const engine::HttpRequest& request, const engine::HttpResponse& response) {
    const char* method = request.method == "POST" ? "Post" : "Get";
    // Without a '?', find gives npos and substr keeps the whole address; "/list?t=1" is logged as
    // "/list".
    const std::string url = request.url.substr(0, request.url.find('?'));  // the query may hold a token
    // Success and Canceled match neither branch and log nothing. A lost connection is a warning, a
    // protocol error an error.
    if (response.result == engine::HttpResponse::Result::ConnectionError) {
        SDKLog::Warning(fmt::format("{} : No internet connection - Url : {}", method, url), "SendRequest");
    } else if (response.result == engine::HttpResponse::Result::ProtocolError) {
        SDKLog::Error(fmt::format("{} : {} - Url : {} - Error message : {}", method, engine::EnumName(response.result),
                                  url, response.error),
                      "SendRequest");
    }
}

}  // namespace

void TervalonHttpClient::Get(engine::Object& owner, std::string url, OnComplete onComplete,
                             const HttpOptions& options) {
    owner.Run(
        SendRequest(CreateWebRequest(false, std::move(url), "", options), options.cancellation, std::move(onComplete)));
}

void TervalonHttpClient::Post(engine::Object& owner, std::string url, std::string body, OnComplete onComplete,
                              const HttpOptions& options) {
    owner.Run(SendRequest(CreateWebRequest(true, std::move(url), std::move(body), options), options.cancellation,
                          std::move(onComplete)));
}

engine::HttpRequest TervalonHttpClient::CreateWebRequest(bool isPost, std::string url, std::string body,
                                                         const HttpOptions& options) {
    engine::HttpRequest request{.url = std::move(url),
                                .method = isPost ? "POST" : "GET",
                                .body = std::move(body),
                                .timeoutSeconds = options.timeout};
    if (!options.contentType.empty()) request.headers.emplace_back("Content-Type", options.contentType);
    // Names are compared without regard to case and the last one wins: "content-type" here
    // replaces the Content-Type added above, and a name given twice keeps its later value.
    for (const auto& header : options.headers) {
        std::erase_if(request.headers, [&](const auto& earlier) {
            return engine::ToLower(earlier.first) == engine::ToLower(header.first);
        });
        request.headers.push_back(header);
    }
    return request;
}

engine::Routine TervalonHttpClient::SendRequest(engine::HttpRequest request, std::stop_token cancellation,
                                                OnComplete onComplete) {
    engine::HttpCall call = engine::Http().Send(request);
    // The wait comes before the test, so even a call that is done at once reports in a later frame
    // and not from inside Get or Post.
    do {
        // Cancelling does not leave the loop: the call must still become done, so the callback
        // also runs for a cancelled request. A default token never asks for a stop.
        if (cancellation.stop_requested()) call.Cancel();
        co_await engine::NextFrame();
    } while (!call.IsDone());

    const engine::HttpResponse& response = call.Response();
    ReportHttpFailure(request, response);
    if (onComplete) onComplete({ConvertResult(response.result), response.error, response.body});
}

std::string JoinUrl(std::string_view root, std::string_view path) {
    if (root.ends_with('/')) root.remove_suffix(1);
    return std::string(root).append(path);
}

}  // namespace marketing
