#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    /// Signature version 4.
    struct Signing {
        std::string region, service, accessKey, secretKey;
    };

    std::string url;  // http or https
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeoutSeconds = 0;  // 0: none
    std::optional<Signing> signing;
};

struct HttpResponse {
    enum class Result { Success, ConnectionError, ProtocolError, Canceled };

    Result result = Result::ConnectionError;  // ProtocolError: a status of 400 or more
    int status = 0;
    std::string body;
    std::string error;

    bool Succeeded() const { return result == Result::Success; }
};

/// Performs one request and waits for it. Any thread may call it; it returns promptly once a stop is requested.
using HttpTransport = std::function<HttpResponse(const HttpRequest&, std::stop_token)>;

/// The real network. Certificates are checked.
HttpResponse PerformOverNetwork(const HttpRequest& request, std::stop_token stop);

std::string PercentEncode(std::string_view text);

/// A request under way on another thread. Dropping it cancels the request without waiting. In a routine:
///
///     engine::HttpCall call = engine::Http().Send({.url = address});
///     co_await engine::Until([&] { return call.IsDone(); });
class HttpCall {
public:
    struct State;

    explicit HttpCall(std::shared_ptr<State> state) : state_(std::move(state)) {}
    HttpCall(HttpCall&&) = default;
    ~HttpCall();

    /// The call is soon done, as Canceled, with the body received so far.
    void Cancel();
    bool IsDone() const;
    /// Only once it is done.
    const HttpResponse& Response() const;

private:
    std::shared_ptr<State> state_;
};

class HttpClient {
public:
    /// A worker thread takes a copy of this and calls it directly.
    HttpTransport transport = PerformOverNetwork;

    HttpClient();
    /// Cancels what is still under way.
    ~HttpClient();

    [[nodiscard]] HttpCall Send(HttpRequest request);

private:
    struct Workers;
    std::unique_ptr<Workers> workers_;
};

HttpClient& Http();

}  // namespace engine
