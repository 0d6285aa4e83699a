/*
 * Signs and checks HS256 tokens with one shared key, and keeps such a key in a file. Issue and
 * Verify must agree on the issuer, the claims and the signed text. Verify consults only the key
 * and the clock, so a token holds until its exp even if its session is gone by then. A changed key
 * makes the tokens issued under the old one fail.
 */
#include "server/auth/AccessTokens.h"

#include "server/auth/Jwt.h"
#include "server/core/ApiError.h"
#include "server/core/Crypto.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace server {

static const char* kIssuer = "bristle";

AccessTokens::AccessTokens(std::string key, int64_t lifetimeSeconds, const Clock& clock)
    : _key(std::move(key)), _lifetime(lifetimeSeconds), _clock(clock) {}

std::string AccessTokens::Issue(const AccessClaims& claims) const {
    int64_t now = _clock.NowSeconds();
    nlohmann::json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    nlohmann::json payload = {
        {"iss", kIssuer}, {"aud", kIssuer},         {"sub", claims.Uid},           {"sid", claims.SessionId},
        {"iat", now},     {"exp", now + _lifetime}, {"auth_time", claims.AuthTime}};
    std::string input = Jwt::EncodePart(header) + "." + Jwt::EncodePart(payload);
    return input + "." + Crypto::Base64UrlEncode(Crypto::HmacSha256(_key, input));
}

AccessClaims AccessTokens::Verify(const std::string& token) const {
    ApiError invalid(401, "unauthenticated", "The access token is missing or invalid.");
    auto jwt = Jwt::Parse(token);
    // Only HS256 is accepted, whatever the header names, and the signature is checked before a
    // claim is read from the payload.
    if (!jwt || jwt->Header.value("alg", "") != "HS256")
        throw invalid;
    if (!Crypto::ConstantTimeEquals(jwt->Signature, Crypto::HmacSha256(_key, jwt->SigningInput)))
        throw invalid;
    const auto& p = jwt->Payload;
    if (p.value("iss", "") != kIssuer || p.value("aud", "") != kIssuer || !p.contains("sub") ||
        !p["sub"].is_string() || !p.contains("exp") || !p["exp"].is_number_integer() ||
        !p.contains("auth_time") || !p["auth_time"].is_number_integer())
        throw invalid;
    // The second named by exp is already too late: issued at 1000 with a lifetime of 3600, a token
    // is good at 4599 and expired at 4600. The separate error code tells a client to refresh.
    if (p["exp"].get<int64_t>() <= _clock.NowSeconds())
        throw ApiError(401, "token-expired", "The access token has expired: refresh it.");
    return {p["sub"].get<std::string>(), p.value("sid", ""), p["auth_time"].get<int64_t>()};
}

std::string AccessTokens::LoadOrCreateKey(const std::string& path) {
    // The first pass reads an existing file; if it cannot open one it creates one, and the second
    // pass reads whichever file ended up at the path.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::ifstream in(path);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            std::string hex = text.str();
            while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r' || hex.back() == ' '))
                hex.pop_back();
            std::string key;
            if (!Crypto::FromHex(hex, key) || key.size() < 32)
                throw std::runtime_error("the token key file " + path +
                                         " does not hold 32 or more bytes in hex");
            return key;
        }
        // Written whole under a temporary name, then linked into place: a reader never sees half a
        // key, and of two instances making it at once one link fails and both read the winner.
        std::string temporary = path + ".tmp" + std::to_string(getpid());
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            throw std::runtime_error("cannot write the token key file " + path + ": " + std::strerror(errno));
        std::string hex = Crypto::ToHex(Crypto::RandomBytes(32)) + "\n";
        // fsync comes before the link, so the final name does not appear until the content has
        // been flushed; a short write counts as failure.
        bool written =
            write(fd, hex.data(), hex.size()) == static_cast<ssize_t>(hex.size()) && fsync(fd) == 0;
        close(fd);
        if (!written) {
            unlink(temporary.c_str());
            throw std::runtime_error("cannot write the token key file " + path);
        }
        // link fails if the path exists, where rename would replace a key that another instance
        // may already be using.
        int linked = link(temporary.c_str(), path.c_str());
        unlink(temporary.c_str());
        if (linked != 0 && errno != EEXIST)
            throw std::runtime_error("cannot create the token key file " + path + ": " +
                                     std::strerror(errno));
    }
    throw std::runtime_error("cannot read the token key file " + path);
}

} // namespace server
