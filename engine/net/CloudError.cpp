/*
 * Builds the CloudError for a failed HTTP response, taking the connection's own reason first, then
 * the server's error object, then a message made from the status alone.
 */
#include "engine/net/CloudError.h"

#include <nlohmann/json.hpp>

namespace engine::net {

CloudError CloudError::FromResponse(const HttpResponse& response) {
    if (response.status == 0) {
        return CloudError("unavailable", "The server could not be reached: " + response.error, 0);
    }
    // With exceptions off, a body that is not JSON becomes a discarded value, fails is_object()
    // and ends at the status-only answer.
    const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    if (body.is_object() && body.contains("error") && body["error"].is_object()) {
        const nlohmann::json& error = body["error"];
        return CloudError(error.value("code", std::string("unknown")),
                          error.value("message", std::string("The server refused the request.")),
                          response.status);
    }
    return CloudError(response.status >= 500 ? "unavailable" : "unknown",
                      "The server answered " + std::to_string(response.status) + ".", response.status);
}

} // namespace engine::net
