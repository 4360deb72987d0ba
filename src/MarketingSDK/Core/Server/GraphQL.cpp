/*
 * Sends a GraphQL query as a JSON POST and translates the HTTP outcome into a GraphQL result.
 * Success here means only that the HTTP request succeeded; GetQueryResultAsync looks into the body
 * afterwards and may still turn it into InvalidParsing.
 */
#include "MarketingSDK/Core/Server/GraphQL.h"

#include "engine/core/Enum.h"

namespace marketing {

namespace {

GraphQL::Result ToGraphQLResult(TervalonHttpClientResponse::Result result) {
    using Http = TervalonHttpClientResponse::Result;
    switch (result) {
        case Http::Success: return GraphQL::Result::Success;
        case Http::ConnectionError: return GraphQL::Result::ConnectionError;
        case Http::ProtocolError: return GraphQL::Result::ProtocolError;
        case Http::DataProcessingError: return GraphQL::Result::DataProcessingError;
        case Http::Canceled: return GraphQL::Result::Canceled;
        default: return GraphQL::Result::UnknownError;
    }
}

}  // namespace

void GraphQL::SendQueryRequest(engine::Object& owner, const std::string& endpoint, const std::string& token,
                               const GraphQLRequest& request,
                               std::function<void(Result, const std::string&)> onComplete, HttpOptions options) {
    // The callback and the query are captured by copy, because the answer may arrive after the
    // caller's request object is gone.
    const auto report = [onComplete, query = request.Query](const TervalonHttpClientResponse& answer) {
        const Result result = ToGraphQLResult(answer.result);
        if (result == Result::Success) {
            // The tag is spelled out because the default would name the lambda's operator().
            SDKLog::Info("Response : " + answer.response, "SendQueryRequest");
        } else {
            SDKLog::Warning(fmt::format("result : {} - error : {} - query : {}", engine::EnumName(answer.result),
                                        answer.error, query),
                            "SendQueryRequest");
        }
        if (onComplete) onComplete(result, result == Result::Success ? answer.response : "");
    };
    // Replaces whatever content type the caller set; options is a by-value copy, so the caller's
    // own stays unchanged.
    options.contentType = JsonSerializationOption::ContentType;
    options.headers.emplace_back("Authorization", token);
    const nlohmann::json body{{"query", request.Query}, {"variables", request.Variables}};
    // With the replace handler, invalid UTF-8 in the query or variables becomes U+FFFD, where the
    // default handler would throw.
    TervalonHttpClient::Post(owner, endpoint, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                             report, options);
}

}  // namespace marketing
