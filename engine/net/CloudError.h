#pragma once
// A request to the game's server that did not succeed. `code` is the server's error code
// ("token-expired", "requires-recent-login", ...), or "unavailable" when no answer came at all.

#include "engine/net/HttpRequest.h"

#include <stdexcept>
#include <string>

namespace engine::net {

class CloudError final : public std::runtime_error {
public:
    CloudError(std::string code, const std::string& message, int status = 0)
        : std::runtime_error(message), _code(std::move(code)), _status(status) {}

    // The failure an answer reports: the server's {"error": {"code", "message"}}, or the connection's.
    static CloudError FromResponse(const HttpResponse& response);

    const std::string& Code() const { return _code; }
    // 0 when the server was not reached.
    int Status() const { return _status; }
    // Worth trying again later: no answer, or the server could not serve it now.
    bool Unreachable() const { return _status == 0 || _status >= 500; }

private:
    std::string _code;
    int _status;
};

} // namespace engine::net
