/*
 * Keeps accounts, credentials, sessions, saves and analytics in SQL that runs on both SQLite and
 * PostgreSQL. Each method passes a function to the backend's Read or Write and brings the result
 * out through captured variables, so a rule that spans several statements is checked and applied
 * in one write transaction. A plain return inside such a function commits what was done so far;
 * only an exception rolls back. Changes to a save and deletions of an account are announced after
 * their commit. The constructor creates or upgrades the schema before any other method can run.
 */
#include "server/store/Store.h"

namespace server {

namespace {
// Run in this order, as the later tables refer to accounts. The keys on credentials carry two
// rules: a provider and subject belong to one account, and an account has at most one credential
// per provider.
const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, display_name TEXT NOT NULL, "
    "email TEXT NOT NULL, created_at BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS credentials (provider TEXT NOT NULL, subject TEXT NOT NULL, "
    "uid TEXT NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE, email TEXT NOT NULL, "
    "display_name TEXT NOT NULL, secret TEXT NOT NULL, PRIMARY KEY (provider, subject), UNIQUE (uid, "
    "provider))",
    "CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, id TEXT NOT NULL, "
    "uid TEXT NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE, auth_time BIGINT NOT NULL, "
    "used_at BIGINT NOT NULL, prev_hash TEXT)",
    "CREATE INDEX IF NOT EXISTS sessions_by_uid ON sessions (uid)",
    "CREATE INDEX IF NOT EXISTS sessions_by_id ON sessions (id)",
    "CREATE TABLE IF NOT EXISTS saves (uid TEXT PRIMARY KEY REFERENCES accounts(uid) ON DELETE CASCADE, "
    "doc TEXT, version BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS user_properties (owner TEXT NOT NULL, name TEXT NOT NULL, "
    "value TEXT NOT NULL, updated_at BIGINT NOT NULL, PRIMARY KEY (owner, name))",
};
// These differ from the PostgreSQL tables only in how the id is generated. The id orders rows that
// were received at the same time.
const char* kSqliteSchema[] = {
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, received_at BIGINT NOT NULL, "
    "client_time BIGINT, uid TEXT NOT NULL, install_id TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT "
    "NULL)",
    "CREATE TABLE IF NOT EXISTS crashes (id INTEGER PRIMARY KEY AUTOINCREMENT, received_at BIGINT NOT NULL, "
    "client_time BIGINT, uid TEXT NOT NULL, install_id TEXT NOT NULL, fatal BIGINT NOT NULL, "
    "message TEXT NOT NULL, stack TEXT NOT NULL, context TEXT NOT NULL)",
};
const char* kPostgresSchema[] = {
    "CREATE TABLE IF NOT EXISTS events (id BIGSERIAL PRIMARY KEY, received_at BIGINT NOT NULL, "
    "client_time BIGINT, uid TEXT NOT NULL, install_id TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT "
    "NULL)",
    "CREATE TABLE IF NOT EXISTS crashes (id BIGSERIAL PRIMARY KEY, received_at BIGINT NOT NULL, "
    "client_time BIGINT, uid TEXT NOT NULL, install_id TEXT NOT NULL, fatal BIGINT NOT NULL, "
    "message TEXT NOT NULL, stack TEXT NOT NULL, context TEXT NOT NULL)",
};
// Kept apart because they run last: sessions_by_prev needs a column that an older sessions table
// gains only during CreateSchema.
const char* kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS events_by_time ON events (received_at)",
    "CREATE INDEX IF NOT EXISTS crashes_by_time ON crashes (received_at)",
    "CREATE INDEX IF NOT EXISTS sessions_by_prev ON sessions (prev_hash)",
};

// Keeps NULL apart from 0, which SqlRows::Int would merge.
std::optional<int64_t> OptionalInt(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    return std::stoll(*text);
}

// The way back for OptionalInt: a missing time is stored as NULL, not as 0.
SqlValue OrNull(const std::optional<int64_t>& value) {
    if (value)
        return *value;
    return nullptr;
}
} // namespace

// Takes over the backend. If the schema cannot be made, the exception leaves the constructor and
// no Store exists.
Store::Store(std::unique_ptr<SqlBackend> backend) : _backend(std::move(backend)) {
    CreateSchema();
}

void Store::CreateSchema() {
    // One transaction for all steps, since both databases can roll back schema changes: a failed
    // start leaves no half-made schema. Every step can be repeated, so this runs on each start.
    _backend->Write([](SqlSession& session) {
        bool postgres = session.Dialect() == SqlDialect::Postgres;
        // Instances that start together over one PostgreSQL take turns; the lock ends with the transaction.
        if (postgres)
            session.Exec("SELECT pg_advisory_xact_lock(7305411)");
        for (const char* sql : kSchema)
            session.Exec(sql);
        for (const char* sql : postgres ? kPostgresSchema : kSqliteSchema)
            session.Exec(sql);
        // Stores made before the previous refresh token was kept gain its column.
        if (postgres) {
            session.Exec("ALTER TABLE sessions ADD COLUMN IF NOT EXISTS prev_hash TEXT");
        } else if (session.Exec("SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'prev_hash'")
                       .Empty()) {
            // SQLite has no IF NOT EXISTS for a column, so the table's description is asked first.
            // A new store already has the column from kSchema and skips this.
            session.Exec("ALTER TABLE sessions ADD COLUMN prev_hash TEXT");
        }
        for (const char* sql : kIndexes)
            session.Exec(sql);
    });
}

// Returns false and leaves nothing behind when the credential already belongs to an account.
bool Store::CreateAccount(const Account& account, const Credential& credential) {
    bool created = false;
    _backend->Write([&](SqlSession& session) {
        if (!session
                 .Exec("SELECT 1 FROM credentials WHERE provider = ? AND subject = ?",
                       {credential.ProviderId, credential.Subject})
                 .Empty())
            return;
        // The account goes in before the credential, whose uid refers to it.
        session.Exec("INSERT INTO accounts (uid, display_name, email, created_at) VALUES (?, ?, ?, ?)",
                     {account.Uid, account.DisplayName, account.Email, account.CreatedAt});
        // RETURNING gives a row only if the insert took place. A conflict is skipped instead of
        // raised, because an error would abort the PostgreSQL transaction and the clean-up below
        // could not run.
        auto inserted =
            session.Exec("INSERT INTO credentials (provider, subject, uid, email, display_name, secret) "
                         "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING 1",
                         {credential.ProviderId, credential.Subject, account.Uid, credential.Email,
                          credential.DisplayName, credential.Secret});
        if (inserted.Empty()) {
            // Another request took the credential between the check and the insert.
            session.Exec("DELETE FROM accounts WHERE uid = ?", {account.Uid});
            // This return commits, so it is the DELETE above, not a rollback, that takes the
            // account away again.
            return;
        }
        // Every account starts with a save row that has no document and version 0, so ModifySave
        // has a row to update and its first change gives version 1.
        session.Exec("INSERT INTO saves (uid, doc, version) VALUES (?, NULL, 0)", {account.Uid});
        // Set before the commit, but if the commit fails Write throws and the value is not
        // returned.
        created = true;
    });
    return created;
}

// The one lookup here that also returns the stored secret. Provider and subject are the primary
// key, so there is at most one row.
std::optional<Credential> Store::FindCredential(const std::string& providerId, const std::string& subject) {
    std::optional<Credential> found;
    _backend->Read([&](SqlSession& session) {
        auto rows = session.Exec("SELECT uid, email, display_name, secret FROM credentials "
                                 "WHERE provider = ? AND subject = ?",
                                 {providerId, subject});
        if (rows.Empty())
            return;
        found = Credential{providerId,      subject,         rows.Text(0, 0),
                           rows.Text(0, 1), rows.Text(0, 2), rows.Text(0, 3)};
    });
    return found;
}

// Takes the caller's session, so RemoveCredential sees the list inside its own transaction. The
// secret is not selected, so accounts handed out by GetAccount do not carry it.
std::vector<Credential> Store::CredentialsOf(SqlSession& session, const std::string& uid) {
    std::vector<Credential> credentials;
    auto rows = session.Exec("SELECT provider, subject, email, display_name FROM credentials WHERE uid = ? "
                             "ORDER BY provider",
                             {uid});
    for (size_t i = 0; i < rows.Rows.size(); ++i)
        credentials.push_back({rows.Text(i, 0), rows.Text(i, 1), uid, rows.Text(i, 2), rows.Text(i, 3), ""});
    return credentials;
}

std::optional<Account> Store::GetAccount(const std::string& uid) {
    std::optional<Account> found;
    _backend->Read([&](SqlSession& session) {
        auto rows = session.Exec("SELECT display_name, email, created_at FROM accounts WHERE uid = ?", {uid});
        if (rows.Empty())
            return;
        // The rows are copies that do not depend on the statement, so a second query can run on
        // the session while they are read.
        found = Account{uid, rows.Text(0, 0), rows.Text(0, 1), rows.Int(0, 2), CredentialsOf(session, uid)};
    });
    return found;
}

// The checks run from the account to the credential to the provider, and the first that applies
// decides. Say an account has "google.com" with subject "g1": linking "g1" again gives
// AlreadyLinked, linking "g2" gives ProviderTaken, and if another account holds "g2" the answer is
// OwnedByAnother.
Store::LinkResult Store::AddCredential(const Credential& credential) {
    LinkResult result = LinkResult::Linked;
    _backend->Write([&](SqlSession& session) {
        // SQLite has no FOR UPDATE and does not need it here, as its backend runs all writes on
        // one thread.
        bool postgres = session.Dialect() == SqlDialect::Postgres;
        // Locks the account against a concurrent link of the same provider or a delete.
        auto account = session.Exec(postgres ? "SELECT 1 FROM accounts WHERE uid = ? FOR UPDATE"
                                             : "SELECT 1 FROM accounts WHERE uid = ?",
                                    {credential.Uid});
        if (account.Empty()) {
            result = LinkResult::NoAccount;
            return;
        }
        auto owner = session.Exec("SELECT uid FROM credentials WHERE provider = ? AND subject = ?",
                                  {credential.ProviderId, credential.Subject});
        // Comes before the provider check; otherwise repeating a link that already exists would be
        // answered with ProviderTaken.
        if (!owner.Empty()) {
            result =
                owner.Text(0, 0) == credential.Uid ? LinkResult::AlreadyLinked : LinkResult::OwnedByAnother;
            return;
        }
        if (!session
                 .Exec("SELECT 1 FROM credentials WHERE uid = ? AND provider = ?",
                       {credential.Uid, credential.ProviderId})
                 .Empty()) {
            result = LinkResult::ProviderTaken;
            return;
        }
        auto inserted =
            session.Exec("INSERT INTO credentials (provider, subject, uid, email, display_name, secret) "
                         "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING 1",
                         {credential.ProviderId, credential.Subject, credential.Uid, credential.Email,
                          credential.DisplayName, credential.Secret});
        // The account is locked and had no credential of this provider, so the conflict is on
        // provider and subject: another account took it after the check.
        if (inserted.Empty()) {
            result = LinkResult::OwnedByAnother;
            return;
        }
        // An account made without a name or e-mail takes them from its first credential that has one.
        session.Exec("UPDATE accounts SET display_name = ? WHERE uid = ? AND display_name = ''",
                     {credential.DisplayName, credential.Uid});
        session.Exec("UPDATE accounts SET email = ? WHERE uid = ? AND email = ''",
                     {credential.Email, credential.Uid});
    });
    return result;
}

// Refuses to remove the last credential, since the account could then no longer be entered.
Store::UnlinkResult Store::RemoveCredential(const std::string& uid, const std::string& providerId) {
    UnlinkResult result = UnlinkResult::Unlinked;
    _backend->Write([&](SqlSession& session) {
        bool postgres = session.Dialect() == SqlDialect::Postgres;
        // The lock must come before the list is read. Two unlinks at once on an account with two
        // credentials would otherwise both count 2, and together remove both.
        if (session
                .Exec(postgres ? "SELECT 1 FROM accounts WHERE uid = ? FOR UPDATE"
                               : "SELECT 1 FROM accounts WHERE uid = ?",
                      {uid})
                .Empty()) {
            result = UnlinkResult::NoAccount;
            return;
        }
        auto credentials = CredentialsOf(session, uid);
        bool linked = false;
        for (const auto& c : credentials)
            linked = linked || c.ProviderId == providerId;
        if (!linked) {
            result = UnlinkResult::NotLinked;
            return;
        }
        // The provider was found in the list, so a size of 1 means it is the one to be removed.
        if (credentials.size() == 1) {
            result = UnlinkResult::LastCredential;
            return;
        }
        session.Exec("DELETE FROM credentials WHERE uid = ? AND provider = ?", {uid, providerId});
    });
    return result;
}

bool Store::SetDisplayName(const std::string& uid, const std::string& displayName) {
    bool found = false;
    _backend->Write([&](SqlSession& session) {
        // Both databases count a matched row even when the name stays the same, so this tells
        // whether the account exists.
        found =
            session.Exec("UPDATE accounts SET display_name = ? WHERE uid = ?", {displayName, uid}).Changed >
            0;
    });
    return found;
}

bool Store::DeleteAccount(const std::string& uid) {
    bool found = false;
    _backend->Write([&](SqlSession& session) {
        // Spelled out rather than left to the cascade, so a database without foreign keys still forgets.
        session.Exec("DELETE FROM sessions WHERE uid = ?", {uid});
        session.Exec("DELETE FROM credentials WHERE uid = ?", {uid});
        session.Exec("DELETE FROM saves WHERE uid = ?", {uid});
        // Only this count decides the result; an account without sessions or a save is still
        // found.
        found = session.Exec("DELETE FROM accounts WHERE uid = ?", {uid}).Changed > 0;
    });
    // Announced after Write has returned, so whoever reacts by reading the store finds the account
    // gone. ModifySave counts up from 0, so -1 cannot be taken for a save's version.
    if (found)
        _backend->AnnounceChange(uid, -1);
    return found;
}

// The previous hash stays NULL until the first rotation. The uid must have an account, or the
// foreign key makes the insert throw.
void Store::CreateSession(const SessionRecord& record, const std::string& tokenHash, int64_t now) {
    _backend->Write([&](SqlSession& session) {
        session.Exec("INSERT INTO sessions (token_hash, id, uid, auth_time, used_at) VALUES (?, ?, ?, ?, ?)",
                     {tokenHash, record.Id, record.Uid, record.AuthTime, now});
    });
}

// Traced from a session with current hash A: rotating A to B stores B with A as previous. If that
// answer is lost, rotating A to C misses the first update, matches the previous hash and stores C,
// still with A as previous; B now matches nothing. Rotating C to D makes C the previous hash and
// ends A. The id and auth_time stay the same throughout.
std::optional<SessionRecord> Store::RotateSession(const std::string& oldHash, const std::string& newHash,
                                                  int64_t now) {
    std::optional<SessionRecord> found;
    _backend->Write([&](SqlSession& session) {
        // The current token: its holder has it, so it stays good until the new one is presented.
        auto rows = session.Exec("UPDATE sessions SET prev_hash = token_hash, token_hash = ?, used_at = ? "
                                 "WHERE token_hash = ? RETURNING id, uid, auth_time",
                                 {newHash, now, oldHash});
        // The previous token: the answer that carried its successor never arrived (the game was closed
        // mid-refresh), so the unused successor is replaced.
        if (rows.Empty())
            rows = session.Exec("UPDATE sessions SET token_hash = ?, used_at = ? WHERE prev_hash = ? "
                                "RETURNING id, uid, auth_time",
                                {newHash, now, oldHash});
        // Empty when the hash is neither the current nor the previous one of a session.
        if (!rows.Empty())
            found = SessionRecord{rows.Text(0, 0), rows.Text(0, 1), rows.Int(0, 2)};
    });
    return found;
}

void Store::DeleteSession(const std::string& tokenHash) {
    _backend->Write([&](SqlSession& session) {
        // The previous hash counts too, so a client that never received its new token can still
        // end the session.
        session.Exec("DELETE FROM sessions WHERE token_hash = ? OR prev_hash = ?", {tokenHash, tokenHash});
    });
}

// The id survives rotations, so this works whichever token is current. An unknown id changes
// nothing.
void Store::DeleteSessionById(const std::string& sessionId) {
    _backend->Write(
        [&](SqlSession& session) { session.Exec("DELETE FROM sessions WHERE id = ?", {sessionId}); });
}

// An empty result means there is no save row; a result with an empty Doc means the row is there
// but holds no document.
std::optional<SaveRecord> Store::ReadSave(const std::string& uid) {
    std::optional<SaveRecord> found;
    _backend->Read([&](SqlSession& session) {
        auto rows = session.Exec("SELECT doc, version FROM saves WHERE uid = ?", {uid});
        if (!rows.Empty())
            found = SaveRecord{rows.At(0, 0), rows.Int(0, 1)};
    });
    return found;
}

// The mutation can run twice for one call on SQLite, so it must depend only on the document it is
// given. Read at version 7 and still at 7 in the writer, the prepared document is stored as
// version 8. If another write has made it 8 by then, the mutation runs again on the new document
// and the result is stored as 9. Returns empty when the account has no save row.
std::optional<int64_t> Store::ModifySave(const std::string& uid, const SaveMutation& mutation) {
    // SQLite has one writer for everyone, so the JSON work is done before the write, against the
    // version read, and the writer only checks that the version still holds. A write that raced
    // another write of the same account is worked out again inside the writer.
    std::optional<SaveRecord> prepared;
    std::optional<std::string> preparedDoc;
    if (_backend->Dialect() == SqlDialect::Sqlite) {
        prepared = ReadSave(uid);
        if (!prepared)
            return std::nullopt;
        preparedDoc = mutation(prepared->Doc);
    }
    std::optional<int64_t> version;
    _backend->Write([&](SqlSession& session) {
        bool postgres = session.Dialect() == SqlDialect::Postgres;
        std::optional<std::string> next;
        int64_t current = 0;
        // Only the version is fetched here, so the usual case does not load the document on the
        // shared writer thread.
        if (prepared) {
            auto rows = session.Exec("SELECT version FROM saves WHERE uid = ?", {uid});
            if (rows.Empty())
                return;
            current = rows.Int(0, 0);
        }
        if (prepared && current == prepared->Version) {
            next = preparedDoc;
        } else {
            // Reached on every PostgreSQL write, and on SQLite when the version moved on. FOR
            // UPDATE holds the row until the commit, so no other write can slip in between this
            // read and the update.
            auto rows = session.Exec(postgres ? "SELECT doc, version FROM saves WHERE uid = ? FOR UPDATE"
                                              : "SELECT doc, version FROM saves WHERE uid = ?",
                                     {uid});
            if (rows.Empty())
                return;
            next = mutation(rows.At(0, 0));
            current = rows.Int(0, 1);
        }
        // A mutation that returns no document stores NULL but keeps the row, so the version goes
        // on counting. The version rises even if the document did not change.
        session.Exec("UPDATE saves SET doc = ?, version = ? WHERE uid = ?",
                     {next ? SqlValue(*next) : SqlValue(nullptr), current + 1, uid});
        version = current + 1;
    });
    // Set only if the row was there. The notice follows the commit, so a reader it wakes finds the
    // new version in the store.
    if (version)
        _backend->AnnounceChange(uid, *version);
    return version;
}

// The whole batch is one transaction: if any row fails, none of it is kept.
void Store::StoreAnalytics(const AnalyticsBatch& batch) {
    _backend->Write([&](SqlSession& session) {
        for (const auto& e : batch.Events)
            session.Exec("INSERT INTO events (received_at, client_time, uid, install_id, name, params) "
                         "VALUES (?, ?, ?, ?, ?, ?)",
                         {e.ReceivedAt, OrNull(e.ClientTime), e.Uid, e.InstallId, e.Name, e.Params});
        // The flag is turned into 1 or 0 because SqlValue has no boolean and the column is an
        // integer; CrashesSince reads it back as non-zero.
        for (const auto& c : batch.Crashes)
            session.Exec(
                "INSERT INTO crashes (received_at, client_time, uid, install_id, fatal, message, stack, "
                "context) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {c.ReceivedAt, OrNull(c.ClientTime), c.Uid, c.InstallId, int64_t(c.Fatal ? 1 : 0), c.Message,
                 c.StackTrace, c.Context});
        // The newest value replaces the old one. If a batch holds the same owner and name twice,
        // the later entry wins, as they are applied in order.
        for (const auto& p : batch.Properties)
            session.Exec("INSERT INTO user_properties (owner, name, value, updated_at) VALUES (?, ?, ?, ?) "
                         "ON CONFLICT (owner, name) DO UPDATE SET value = excluded.value, "
                         "updated_at = excluded.updated_at",
                         {p.Owner, p.Name, p.Value, batch.ReceivedAt});
    });
}

// The start time itself is included, and rows come oldest first.
std::vector<AnalyticsEvent> Store::EventsSince(int64_t sinceMillis, const std::string& name) {
    std::vector<AnalyticsEvent> events;
    _backend->Read([&](SqlSession& session) {
        // The name is bound twice because each placeholder takes its own value. The cast states
        // the parameter's type, which PostgresConnection does not declare when it prepares a
        // statement.
        auto rows = session.Exec(
            "SELECT received_at, client_time, uid, install_id, name, params FROM events "
            "WHERE received_at >= ? AND (CAST(? AS TEXT) = '' OR name = ?) ORDER BY received_at, id",
            {sinceMillis, name, name});
        for (size_t i = 0; i < rows.Rows.size(); ++i)
            events.push_back({rows.Int(i, 0), OptionalInt(rows.At(i, 1)), rows.Text(i, 2), rows.Text(i, 3),
                              rows.Text(i, 4), rows.Text(i, 5)});
    });
    return events;
}

// Includes the start time and orders like EventsSince, with the id deciding between reports of the
// same millisecond.
std::vector<CrashReport> Store::CrashesSince(int64_t sinceMillis) {
    std::vector<CrashReport> crashes;
    _backend->Read([&](SqlSession& session) {
        auto rows =
            session.Exec("SELECT received_at, client_time, uid, install_id, fatal, message, stack, context "
                         "FROM crashes WHERE received_at >= ? ORDER BY received_at, id",
                         {sinceMillis});
        // A report without a client time keeps that field empty, while its other columns cannot be
        // NULL by the schema.
        for (size_t i = 0; i < rows.Rows.size(); ++i)
            crashes.push_back({rows.Int(i, 0), OptionalInt(rows.At(i, 1)), rows.Text(i, 2), rows.Text(i, 3),
                               rows.Int(i, 4) != 0, rows.Text(i, 5), rows.Text(i, 6), rows.Text(i, 7)});
    });
    return crashes;
}

} // namespace server
