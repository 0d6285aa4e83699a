#pragma once
// argon2id password hashes in their standard encoded form (salt and cost inside the text).
#include <string>

namespace server {

class PasswordHasher {
public:
    static std::string Hash(const std::string& password);
    static bool Verify(const std::string& encoded, const std::string& password);
    // Spends the time of one verification, so an unknown e-mail answers as slowly as a wrong password.
    static void VerifyNothing(const std::string& password);
};

} // namespace server
