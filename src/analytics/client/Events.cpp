/*
 * Delivers events to a Kinesis stream, using temporary credentials from a Cognito identity pool.
 * PutRecords and PutRecord build the body and hand it to CallStream, which gets credentials
 * through ValidCredentials, sends a signed request and retries. ReadAnswer turns a failed answer
 * into a ServiceError whose flags tell CallStream whether to retry and whether to drop the
 * credentials. The identity and the credentials are kept between calls without a lock, so calls
 * must not overlap. The two Put methods catch what is thrown and report it as rejected positions
 * or as false.
 */
#include "analytics/client/Events.h"

#include <condition_variable>
#include <stdexcept>
#include <thread>

#include "MarketingSDK/Core/Utilities/Utils.h"
#include "analytics/core/PulsegramLogs.h"
#include "engine/core/Source.h"

namespace pulsegram {

namespace {

constexpr const char* kJsonType = "application/x-amz-json-1.1";

struct ServiceError : std::runtime_error {
    bool retry;
    bool expiredCredentials;

    ServiceError(const std::string& message, bool retry, bool expiredCredentials = false)
        : std::runtime_error(message), retry(retry), expiredCredentials(expiredCredentials) {}
};

/// Sleeps, unless a stop is requested first.
void Pause(std::chrono::milliseconds wait, std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // Nobody notifies this local condition variable; the wait ends at the timeout or on a stop.
    wake.wait_for(lock, stop, wait, [] { return false; });
}

/// What the services answer, or the error they name.
Json ReadAnswer(const engine::HttpResponse& response) {
    // A cancelled request is final, while a lost connection is worth another attempt.
    if (response.result == engine::HttpResponse::Result::Canceled) throw ServiceError("Request aborted", false);
    if (response.result == engine::HttpResponse::Result::ConnectionError) throw ServiceError(response.error, true);
    const Json body = engine::ParseJson(response.body).value_or(Json());
    if (response.result == engine::HttpResponse::Result::Success) {
        if (!body.is_object()) throw ServiceError("The answer is not a JSON object", true);
        return body;
    }
    std::string type = body.is_object() ? body.value("__type", std::string()) : std::string();
    // The type may carry a prefix: "x.y#ThrottlingException" becomes "ThrottlingException", so
    // that the comparisons below match.
    if (const std::size_t hash = type.rfind('#'); hash != std::string::npos) type = type.substr(hash + 1);
    const std::string message = body.is_object() ? body.value("message", body.value("Message", std::string())) : "";
    const bool expired = type == "ExpiredTokenException" || type == "UnrecognizedClientException";
    const bool throttled = type == "ProvisionedThroughputExceededException" || type == "ThrottlingException" ||
                           type == "LimitExceededException";
    // Server errors, throttling and stale credentials can pass, so they are retried. A 400 with
    // ThrottlingException is tried again; a 400 with a type not listed above is not, since
    // repeating the same request would hardly help.
    throw ServiceError(fmt::format("HTTP {} {}: {}", response.status, type, message),
                       response.status >= 500 || throttled || expired, expired);
}

}  // namespace

Endpoints Endpoints::For(const Region& region, const std::string& identityUrl, const std::string& streamUrl) {
    // A configured address replaces the one built from the region name, for each service
    // independently.
    return {
        identityUrl.empty() ? fmt::format("https://cognito-identity.{}.amazonaws.com/", region.region) : identityUrl,
        streamUrl.empty() ? fmt::format("https://kinesis.{}.amazonaws.com/", region.region) : streamUrl};
}

Events::Events(Region region, Endpoints endpoints, engine::HttpTransport transport)
    : region_(std::move(region)), endpoints_(std::move(endpoints)), transport_(std::move(transport)) {}

// Not signed, since these calls are what provide the signing keys.
Json Events::CallIdentity(const std::string& target, const Json& body, std::stop_token stop) {
    engine::HttpRequest request{
        .url = endpoints_.identityUrl,
        .method = "POST",
        .headers = {{"Content-Type", kJsonType}, {"X-Amz-Target", "AWSCognitoIdentityService." + target}},
        .body = body.dump(),
        .timeoutSeconds = kRequestTimeoutSeconds};
    return ReadAnswer(transport_(request, stop));
}

const Events::Credentials& Events::ValidCredentials(std::stop_token stop) {
    const auto now = std::chrono::system_clock::now();
    // Credentials are replaced while they still have kRenewalMargin left, so that they do not run
    // out during a request.
    if (credentials_ && credentials_->expiration - now > kRenewalMargin) return *credentials_;
    credentials_.reset();
    // The identity is asked for once and kept, so a later renewal costs one request, not two.
    if (identityId_.empty()) {
        const Json answer = CallIdentity("GetId", {{"IdentityPoolId", region_.poolId}}, stop);
        identityId_ = answer.value("IdentityId", std::string());
        if (identityId_.empty()) throw ServiceError("The identity pool gave no identity", true);
    }
    const Json answer = CallIdentity("GetCredentialsForIdentity", {{"IdentityId", identityId_}}, stop);
    const Json& given = answer.contains("Credentials") ? answer["Credentials"] : Json::object();
    // The current time stands in for a missing expiration, so such credentials serve this call and
    // the next call fetches new ones.
    Credentials credentials{given.value("AccessKeyId", std::string()), given.value("SecretKey", std::string()),
                            given.value("SessionToken", std::string()), now};
    const auto expiration = given.find("Expiration");
    if (expiration != given.end() && expiration->is_number()) {
        // The value is in seconds since the epoch and may have a fraction, hence the way through
        // double.
        credentials.expiration =
            std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(expiration->get<double>())));
    }
    if (credentials.accessKeyId.empty() || credentials.secretKey.empty()) {
        throw ServiceError("The identity pool gave no credentials", true);
    }
    credentials_ = std::move(credentials);
    return *credentials_;
}

Json Events::CallStream(const std::string& target, const Json& body, std::stop_token stop) {
    const std::string text = body.dump();
    for (int attempt = 0;; ++attempt) {
        try {
            // Inside the try, so that a failed credentials request is retried like a failed stream
            // request, and the attempt after an expiry gets new credentials.
            const Credentials& credentials = ValidCredentials(stop);
            engine::HttpRequest request{.url = endpoints_.streamUrl,
                                        .method = "POST",
                                        .headers = {{"Content-Type", kJsonType},
                                                    {"X-Amz-Target", "Kinesis_20131202." + target},
                                                    {"X-Amz-Security-Token", credentials.sessionToken}},
                                        .body = text,
                                        .timeoutSeconds = kRequestTimeoutSeconds,
                                        .signing = engine::HttpRequest::Signing{
                                            region_.region, "kinesis", credentials.accessKeyId, credentials.secretKey}};
            return ReadAnswer(transport_(request, stop));
        } catch (const ServiceError& error) {
            if (error.expiredCredentials) credentials_.reset();
            // The first attempt is not a retry, so there are up to kMaxRetries + 1 attempts, with
            // pauses of 100, 200, 400 ms and so on between them.
            if (!error.retry || attempt >= kMaxRetries || stop.stop_requested()) throw;
            Pause(std::chrono::milliseconds(100 << attempt), stop);
        }
    }
}

std::optional<std::vector<int>> Events::PutRecords(const std::vector<Json>& events, std::stop_token stop) {
    PulsegramLogs::Info("Put Records Called", "Events");
    Json records = Json::array();
    for (const Json& event : events) {
        const std::string json = event.dump();
        if (PulsegramLogs::Level() >= LogLevel::Info) PulsegramLogs::Info("Putting event : " + json, "Events");
        // Kinesis picks the shard from a hash of the partition key, so the uuid spreads events
        // over the shards; events without a text uuid share the key "0".
        const auto uuid = event.find("event_uuid");
        records.push_back(
            {{"Data", marketing::Utils::Base64Encode(json)},
             {"PartitionKey", uuid != event.end() && uuid->is_string() ? uuid->get<std::string>() : std::string("0")}});
    }
    PulsegramLogs::Info("Record Formatted", "PutRecords");
    try {
        const Json answer = CallStream("PutRecords", {{"StreamName", region_.streamName}, {"Records", records}}, stop);
        const int failedCount = answer.value("FailedRecordCount", 0);
        const Json& results = answer.contains("Records") ? answer["Records"] : Json::array();
        if (failedCount < 1) {
            PulsegramLogs::Info(fmt::format("All Records Successfully Sent : {}", results.size()), "Events");
            return std::nullopt;
        }
        std::vector<int> failed;
        // Walks the events, not the results, so that an event with no result counts as rejected.
        // So does a result without a ShardId: of three events where only the second lacks one, {1}
        // is returned.
        for (std::size_t i = 0; i < events.size(); ++i) {
            const bool taken =
                i < results.size() && results[i].is_object() && !results[i].value("ShardId", std::string()).empty();
            if (!taken) failed.push_back(static_cast<int>(i));
        }
        PulsegramLogs::Info(fmt::format("Failed Records: {} \nSuccessful Records Sent : {}", failedCount,
                                        static_cast<int>(results.size()) - failedCount),
                            "Events");
        return failed;
    } catch (const std::exception& error) {
        PulsegramLogs::Warning(std::string("Failed Records Sent : ") + error.what(), "PutRecords");
        // After an error nothing is known to have arrived, so every position is reported and the
        // tracker keeps the whole batch. An event that did arrive is then sent again, with the
        // same content.
        std::vector<int> all(events.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
        return all;
    }
}

bool Events::PutRecord(const Json& event, std::stop_token stop) {
    PulsegramLogs::Info("Put Record Called", "Events");
    try {
        const std::string json = event.dump();
        const Json answer = CallStream("PutRecord",
                                       {{"StreamName", region_.streamName},
                                        {"Data", marketing::Utils::Base64Encode(json)},
                                        {"PartitionKey", event.value("event_uuid", std::string("0"))}},
                                       stop);
        // An accepted record is answered with the shard that took it, so a missing ShardId means
        // failure.
        if (answer.value("ShardId", std::string()).empty()) {
            PulsegramLogs::Info("Failed Record", "Events");
            return false;
        }
        PulsegramLogs::Info("Record Successfully Sent", "Events");
        return true;
    } catch (const std::exception& error) {
        PulsegramLogs::Warning(std::string("Failed Record Sent : ") + error.what(), "PutRecord");
        return false;
    }
}

}  // namespace pulsegram
