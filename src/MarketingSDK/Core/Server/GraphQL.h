#pragma once

#include "MarketingSDK/Core/Server/JsonSerializationOption.h"
#include "MarketingSDK/Core/Server/TervalonHttpClient.h"

namespace marketing {

struct GraphQLRequest {
    std::string Query;
    nlohmann::json Variables;  // an object, or null
};

/// GraphQL over HTTP. Every outcome reaches the completion.
struct GraphQL {
    enum class Result {
        InProgress,
        Success,
        ConnectionError,
        ProtocolError,
        DataProcessingError,
        UnknownError,
        InvalidParsing,
        Canceled,
        UnAuthorized,
    };

    /// Completes with the answer's "data", or with T's default.
    template <class T>
    static void GetQueryResultAsync(engine::Object& owner, const std::string& endpoint, const std::string& token,
                                    const GraphQLRequest& request, std::function<void(Result, T)> onComplete,
                                    HttpOptions options = {}) {
        const auto parse = [onComplete](Result result, const std::string& body) {
            OnRequestCompleted<T>(result, body, onComplete);
        };
        SendQueryRequest(owner, endpoint, token, request, parse, std::move(options));
    }

    /// Completes with the answer's text, which is empty after a failure.
    static void SendQueryRequest(engine::Object& owner, const std::string& endpoint, const std::string& token,
                                 const GraphQLRequest& request,
                                 std::function<void(Result, const std::string&)> onComplete, HttpOptions options = {});

private:
    template <class T>
    static void OnRequestCompleted(Result result, const std::string& body,
                                   const std::function<void(Result, T)>& onComplete) {
        T data{};
        if (result == Result::Success) {
            result = Result::InvalidParsing;
            try {
                const auto answer = nlohmann::json::parse(body.empty() ? "null" : body);
                // A query that the server refused comes back with status 200 and no data.
                if (answer.contains("data") && !answer["data"].is_null()) {
                    data = answer["data"].get<T>();
                    result = Result::Success;
                }
            } catch (const nlohmann::json::exception& error) {
                SDKLog::Error(error.what());
            }
        }
        if (onComplete) onComplete(result, std::move(data));
    }
};

}  // namespace marketing
