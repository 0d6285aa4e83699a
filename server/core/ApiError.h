#pragma once
// A request failure that reaches the client as an HTTP status and {"error": {"code", "message"}}.
#include <stdexcept>
#include <string>

namespace server {

class ApiError final : public std::runtime_error {
public:
    ApiError(int status, std::string code, const std::string& message)
        : std::runtime_error(message), Status(status), Code(std::move(code)) {}

    int Status;
    std::string Code;
};

} // namespace server
