#pragma once
// One HTTP exchange as the game's network clients describe it.

#include <string>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The whole exchange, connection included.
    double timeoutSeconds = 15.0;
    // Tries again after a failed connection or a 5xx answer, waiting 0.5 s, 1 s, 2 s, ... between tries.
    int retries = 0;

    static HttpRequest Make(std::string method, std::string url, std::string body = {}) {
        HttpRequest request;
        request.method = std::move(method);
        request.url = std::move(url);
        request.body = std::move(body);
        return request;
    }
};

struct HttpResponse {
    // 0 when no answer came (no connection, time-out); `error` then says why.
    int status = 0;
    std::string body;
    // Names in lower case.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string error;

    bool Ok() const { return status >= 200 && status < 300; }
    // The first header of that (lower-case) name; empty when absent.
    std::string Header(const std::string& lowerName) const {
        for (const auto& [name, value] : headers) {
            if (name == lowerName) {
                return value;
            }
        }
        return {};
    }
};

} // namespace engine::net
