#pragma once
// Plain rows of the server's tables, as the services pass them around.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

// One way into an account: an e-mail and password, or an identity of an ID-token issuer.
struct Credential {
    std::string ProviderId; // "password", "google.com", "apple.com"
    std::string Subject;    // the e-mail for "password", the token's subject otherwise
    std::string Uid;        // the owning account
    std::string Email;
    std::string DisplayName;
    std::string Secret; // the argon2 hash for "password"; empty otherwise
};

struct Account {
    std::string Uid;
    std::string DisplayName;
    std::string Email;
    int64_t CreatedAt = 0;
    std::vector<Credential> Credentials;
};

struct SessionRecord {
    std::string Id;
    std::string Uid;
    int64_t AuthTime = 0; // seconds: when a credential was last shown for this session
};

struct SaveRecord {
    std::optional<std::string> Doc; // empty when the account's node does not exist
    int64_t Version = 0;
};

struct AnalyticsEvent {
    int64_t ReceivedAt = 0; // milliseconds
    std::optional<int64_t> ClientTime;
    std::string Uid;
    std::string InstallId;
    std::string Name;
    std::string Params; // JSON object of typed parameters
};

struct CrashReport {
    int64_t ReceivedAt = 0;
    std::optional<int64_t> ClientTime;
    std::string Uid;
    std::string InstallId;
    bool Fatal = false;
    std::string Message;
    std::string StackTrace;
    std::string Context; // JSON object of texts
};

struct UserProperty {
    std::string Owner; // the uid, or "install:" and the install id
    std::string Name;
    std::string Value;
};

struct AnalyticsBatch {
    std::vector<AnalyticsEvent> Events;
    std::vector<CrashReport> Crashes;
    std::vector<UserProperty> Properties;
    int64_t ReceivedAt = 0;
};

} // namespace server
