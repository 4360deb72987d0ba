/*
 * Sends HTTP requests through libcurl, each on a worker thread of its own, and hands the caller a
 * handle to poll. Send copies the transport, starts the worker and returns a call that shares one
 * state with it; the worker fills in the response and then marks it done. A cancel travels through
 * that state's stop source to the transfer, where it interrupts libcurl's wait. Failures come back
 * as a response with an error text, not as exceptions.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <atomic>
#include <list>
#include <optional>
#include <thread>

#include "engine/core/Services.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr std::size_t kLargestHttpBody = 32 << 20;  // an endless answer must not use up the memory

/// libcurl, loaded with the first request rather than at start: with the libraries that it needs for its protocols
/// it holds about 4 MB, which a game that sends nothing never uses.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

    /// Null when the library or one of its functions is missing.
    static const Curl* Loaded() {
        // Built once, even when several workers ask at the same time. A failed load is remembered
        // too, so it is not tried again.
        static const std::optional<Curl> loaded = Load();
        return loaded ? &*loaded : nullptr;
    }

private:
    static std::optional<Curl> Load() {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);  // kept until the app ends
        if (!library) return std::nullopt;
        Curl curl;
        bool found = true;
        const auto take = [&](auto& function, const char* name) {
            // The pointer's type comes from the field it is stored in, so field and name must
            // match: nothing checks that a name is paired with the right signature.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            found = found && function;
        };
        take(curl.global_init, "curl_global_init");
        take(curl.easy_init, "curl_easy_init");
        take(curl.easy_setopt, "curl_easy_setopt");
        take(curl.easy_getinfo, "curl_easy_getinfo");
        take(curl.easy_strerror, "curl_easy_strerror");
        take(curl.easy_cleanup, "curl_easy_cleanup");
        take(curl.multi_init, "curl_multi_init");
        take(curl.multi_add_handle, "curl_multi_add_handle");
        take(curl.multi_remove_handle, "curl_multi_remove_handle");
        take(curl.multi_perform, "curl_multi_perform");
        take(curl.multi_info_read, "curl_multi_info_read");
        take(curl.multi_poll, "curl_multi_poll");
        take(curl.multi_wakeup, "curl_multi_wakeup");
        take(curl.multi_cleanup, "curl_multi_cleanup");
        take(curl.slist_append, "curl_slist_append");
        take(curl.slist_free_all, "curl_slist_free_all");
        if (!found) return std::nullopt;
        return curl;
    }
};

/// One request on libcurl's multi interface, whose wait another thread can interrupt.
class CurlTransfer {
public:
    // The request must outlive the transfer, since libcurl keeps a pointer to its body. It copies
    // the other strings, so temporaries will do for them.
    CurlTransfer(const Curl& curl, const HttpRequest& request) : curl_(curl) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected down to http, while one that starts
        // on http may move up.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(request.url).starts_with("http:") ? "http,https" : "https");
        // A signature covers the host and path, so it would not hold at another address. A signed
        // request that meets a 302 therefore ends there, as a Success with status 302.
        Set(CURLOPT_FOLLOWLOCATION, request.signing ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, 8L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or a cancelled request waits for its name lookup
        // 2.5 seconds become 2500; 0 stays 0, which libcurl takes as no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        Set(CURLOPT_ERRORBUFFER, error_);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &body_);
        SetMethod(request);
        SetHeaders(request);
        if (request.signing) Sign(*request.signing);
        curl_.multi_add_handle(multi_, easy_);
    }

    // libcurl holds the addresses of body_ and error_, so the object must stay where it is.
    CurlTransfer(const CurlTransfer&) = delete;

    // The easy handle leaves the multi handle before either is freed, and the header list goes
    // last because the easy handle refers to it.
    ~CurlTransfer() {
        curl_.multi_remove_handle(multi_, easy_);
        curl_.easy_cleanup(easy_);
        curl_.multi_cleanup(multi_);
        curl_.slist_free_all(headers_);
    }

    HttpResponse Perform(std::stop_token stop) {
        // Runs on the thread that asks for the stop; multi_wakeup is the libcurl call made for use
        // from another thread. A wake that comes before the poll makes that poll return at once,
        // so it is not lost. If the stop was requested earlier, the loop is never entered.
        const std::stop_callback wake(stop, [this] { curl_.multi_wakeup(multi_); });
        while (!stop.stop_requested()) {
            int count = 0;
            if (curl_.multi_perform(multi_, &count) != CURLM_OK) return Finish(CURLE_FAILED_INIT);
            // Only one transfer is on this handle, so the first message is its end. `count` is
            // merely a required output.
            if (const CURLMsg* done = curl_.multi_info_read(multi_, &count)) return Finish(done->data.result);
            curl_.multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        return {HttpResponse::Result::Canceled, 0, std::move(body_), "Request aborted"};
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // easy_setopt is variadic and converts nothing, so the value must already have the type
        // the option expects: 1L, not 1.
        curl_.easy_setopt(easy_, option, value);
    }

    void SetMethod(const HttpRequest& request) {
        if (request.method == "GET") return;
        if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        // Setting the fields makes this a POST. The explicit size lets a body hold zero bytes, and
        // a custom method such as PUT then replaces only the method's name.
        Set(CURLOPT_POSTFIELDS, request.body.c_str());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void SetHeaders(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            // libcurl signs an empty header but does not send it, which breaks the signature.
            if (!value.empty()) headers_ = curl_.slist_append(headers_, (name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_);
    }

    void Sign(const HttpRequest::Signing& signing) {
        Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:{}", signing.region, signing.service).c_str());
        Set(CURLOPT_USERNAME, signing.accessKey.c_str());
        Set(CURLOPT_PASSWORD, signing.secretKey.c_str());
    }

    HttpResponse Finish(CURLcode code) {
        long status = 0;
        curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{HttpResponse::Result::Success, static_cast<int>(status), std::move(body_)};
        // Checked before the status, so a 404 whose body breaks off counts as a ConnectionError.
        // The status stays 0 when no answer came.
        if (code != CURLE_OK) {
            response.result = HttpResponse::Result::ConnectionError;
            response.error = error_[0] ? error_ : curl_.easy_strerror(code);
        } else if (status >= 400) {
            response.result = HttpResponse::Result::ProtocolError;
            response.error = fmt::format("HTTP {}", status);
        }
        return response;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Returning a count other than the one given makes libcurl abort, so an oversized answer
        // ends as a ConnectionError with the part received so far. A body of exactly 32 MB still
        // passes.
        if (body.size() + count > kLargestHttpBody) return 0;
        body.append(bytes, count);
        return count;
    }

    const Curl& curl_;
    // These initializers call through curl_, which must stay declared first.
    CURL* easy_ = curl_.easy_init();
    CURLM* multi_ = curl_.multi_init();
    curl_slist* headers_ = nullptr;
    std::string body_;
    char error_[CURL_ERROR_SIZE] = {};
};

}  // namespace

HttpResponse PerformOverNetwork(const HttpRequest& request, std::stop_token stop) {
    const Curl* curl = Curl::Loaded();
    if (!curl) return {.error = "libcurl is not available"};
    // The static runs global_init once for all workers and keeps its result for later requests.
    static const CURLcode started = curl->global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) return {.error = curl->easy_strerror(started)};
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header and let the rest pass as further headers.
        if ((name + value).find_first_of("\r\n") != std::string::npos) return {.error = "A header holds a line break"};
    }
    return CurlTransfer(*curl, request).Perform(std::move(stop));
}

// Works byte by byte: a space becomes %20, and é, two bytes in UTF-8, becomes %C3%A9. A slash is
// encoded too, so pass single parts of an address, not a whole one.
std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The test against 0x80 keeps the locale from counting other bytes as letters.
        const bool unreserved = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += unreserved ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

// Owned jointly by the call and its worker, so either may go first. The response is written before
// `done` is set and may be read only after, which is why it needs no lock.
struct HttpCall::State {
    std::stop_source stop;
    HttpResponse response;
    std::atomic<bool> done = false;
};

HttpCall::~HttpCall() {
    // A call that was moved from has no state left to cancel.
    if (state_) Cancel();
}

void HttpCall::Cancel() { state_->stop.request_stop(); }
bool HttpCall::IsDone() const { return state_->done; }
const HttpResponse& HttpCall::Response() const { return state_->response; }

struct HttpClient::Workers {
    struct Worker {
        std::shared_ptr<HttpCall::State> state;
        std::jthread thread;
    };
    std::list<Worker> all;
};

HttpClient::HttpClient() : workers_(std::make_unique<Workers>()) {}

HttpClient::~HttpClient() {
    // The workers watch this source, not their jthread's own, so without the loop the joins that
    // follow would wait for each request to run its course. All are asked before the first join,
    // so they wind down together.
    for (Workers::Worker& worker : workers_->all) worker.state->stop.request_stop();
}

HttpCall HttpClient::Send(HttpRequest request) {
    // Removing a worker joins its thread, which is brief because a done one has nothing left to
    // do. No lock guards the list, so Send must not run on two threads at once.
    workers_->all.remove_if([](const Workers::Worker& worker) { return worker.state->done.load(); });
    const auto state = std::make_shared<HttpCall::State>();
    std::jthread thread([state, perform = transport, request = std::move(request)] {
        try {
            state->response = perform(request, state->stop.get_token());
        } catch (const std::exception& error) {
            // An exception leaving the thread would end the program. The result keeps its default,
            // ConnectionError, and `done` is still set, so nobody waits forever.
            state->response.error = error.what();
        }
        state->done = true;
    });
    workers_->all.push_back({state, std::move(thread)});
    return HttpCall(state);
}

HttpClient& Http() { return Shared<HttpClient>(); }

}  // namespace engine
