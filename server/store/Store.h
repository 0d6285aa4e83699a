#pragma once
// Every table of the server, on SQLite or PostgreSQL: accounts and their credentials, sessions,
// each account's save (one JSON document with its version) and the analytics records.
#include "server/store/Records.h"
#include "server/store/SqlBackend.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Store {
public:
    explicit Store(std::unique_ptr<SqlBackend> backend);

    SqlBackend& Backend() { return *_backend; }
    bool Ping() { return _backend->Ping(); }

    // False when the credential (provider, subject) already has an owner; nothing is written then.
    bool CreateAccount(const Account& account, const Credential& credential);
    std::optional<Credential> FindCredential(const std::string& providerId, const std::string& subject);
    std::optional<Account> GetAccount(const std::string& uid);

    enum class LinkResult { Linked, AlreadyLinked, OwnedByAnother, ProviderTaken, NoAccount };
    LinkResult AddCredential(const Credential& credential);
    enum class UnlinkResult { Unlinked, NotLinked, LastCredential, NoAccount };
    UnlinkResult RemoveCredential(const std::string& uid, const std::string& providerId);
    bool SetDisplayName(const std::string& uid, const std::string& displayName);
    bool DeleteAccount(const std::string& uid);

    void CreateSession(const SessionRecord& session, const std::string& tokenHash, int64_t now);
    // Swaps a refresh token's hash for a new one in one step; empty when the old one is unknown. The
    // token before the current one is still taken until the current one is first presented.
    std::optional<SessionRecord> RotateSession(const std::string& oldHash, const std::string& newHash,
                                               int64_t now);
    void DeleteSession(const std::string& tokenHash);
    void DeleteSessionById(const std::string& sessionId);

    // Empty when the account does not exist.
    std::optional<SaveRecord> ReadSave(const std::string& uid);
    // Gives the current document (empty when the node does not exist) and takes the new one (empty
    // deletes it). It may throw to refuse the write; nothing is written then. Returns the new
    // version, or empty when the account does not exist.
    using SaveMutation = std::function<std::optional<std::string>(const std::optional<std::string>& doc)>;
    std::optional<int64_t> ModifySave(const std::string& uid, const SaveMutation& mutation);

    void StoreAnalytics(const AnalyticsBatch& batch);
    std::vector<AnalyticsEvent> EventsSince(int64_t sinceMillis, const std::string& name);
    std::vector<CrashReport> CrashesSince(int64_t sinceMillis);

private:
    void CreateSchema();
    std::vector<Credential> CredentialsOf(SqlSession& session, const std::string& uid);

    std::unique_ptr<SqlBackend> _backend;
};

} // namespace server
