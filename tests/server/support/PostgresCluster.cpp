/*
 * Builds and tears down a private PostgreSQL cluster for tests. Start finds the installed
 * binaries, runs initdb and pg_ctl on a temporary folder and returns once the server accepts
 * connections; Shared keeps one such cluster for the whole process. NewDatabase then gives each
 * caller a separate database on it, so tests share the start-up cost but no data. Under root,
 * every PostgreSQL program runs through runuser, both at start and at stop.
 */
#include "support/PostgresCluster.h"

#include "support/TestProcess.h"

#include <filesystem>
#include <iostream>
#include <libpq-fe.h>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace servertest {

namespace {
std::string FindBinaries() {
    std::error_code error;
    std::string best;
    // With an error_code, a missing folder gives an empty range instead of a throw, and the result
    // stays empty.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        // Needs both programs, and keeps the greatest path by text comparison, so version 16 wins
        // over 15.
        auto bin = entry.path() / "bin";
        if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl") &&
            bin.string() > best)
            best = bin.string();
    }
    return best;
}
} // namespace

std::unique_ptr<PostgresCluster> PostgresCluster::Start(bool durable) {
    std::string bin = FindBinaries();
    if (bin.empty())
        return nullptr;
    // The constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<PostgresCluster> cluster(new PostgresCluster());
    cluster->_bin = bin;
    cluster->_dir = TempDir("bristle-pg-");
    // Lies beside the folder, not inside it, so the destructor has to remove it separately.
    cluster->_log = cluster->_dir + ".log";
    cluster->_asPostgresUser = geteuid() == 0;
    std::vector<std::string> prefix;
    if (cluster->_asPostgresUser) {
        passwd* user = getpwnam("postgres");
        if (!user)
            throw std::runtime_error("running as root needs the postgres user to run PostgreSQL");
        // mkdtemp made the folder for root alone, and initdb has to write in it as postgres.
        if (chown(cluster->_dir.c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot give the cluster folder to postgres");
        prefix = {"runuser", "-u", "postgres", "--"};
    }
    std::string data = cluster->_dir + "/data";
    auto run = [&](std::vector<std::string> argv) {
        argv.insert(argv.begin(), prefix.begin(), prefix.end());
        return RunToEnd(argv, cluster->_log);
    };
    if (run({bin + "/initdb", "-D", data, "-A", "trust", "-U", "bristle", "--no-sync", "-E", "UTF8"}) != 0)
        throw std::runtime_error("initdb failed; see " + cluster->_log);
    cluster->_port = FreePort();
    std::string options =
        "-c listen_addresses=127.0.0.1 -c unix_socket_directories=" + cluster->_dir + " -p " +
        std::to_string(cluster->_port) + " -c max_connections=300 -c shared_buffers=128MB" +
        (durable ? std::string()
                 : std::string(" -c fsync=off -c full_page_writes=off -c synchronous_commit=off"));
    // -w makes pg_ctl wait up to 30 seconds until the server is ready, so callers can connect at
    // once.
    if (run({bin + "/pg_ctl", "-D", data, "-l", cluster->_dir + "/server.log", "-o", options, "-w", "-t",
             "30", "start"}) != 0)
        throw std::runtime_error("pg_ctl start failed; see " + cluster->_log + " and " + cluster->_dir +
                                 "/server.log");
    return cluster;
}

PostgresCluster* PostgresCluster::Shared() {
    // Initialised once, even with several threads calling. A failure is remembered too: later
    // calls return null without another attempt.
    static std::unique_ptr<PostgresCluster> shared = [] {
        try {
            return Start();
        } catch (const std::exception& e) {
            std::cerr << "PostgreSQL cluster: " << e.what() << "\n";
            return std::unique_ptr<PostgresCluster>();
        }
    }();
    return shared.get();
}

PostgresCluster::~PostgresCluster() {
    // Immediate mode skips the orderly shutdown work, which is pointless for data deleted right
    // after.
    std::vector<std::string> argv = {_bin + "/pg_ctl", "-D", _dir + "/data", "-m", "immediate", "-w", "stop"};
    if (_asPostgresUser)
        argv.insert(argv.begin(), {"runuser", "-u", "postgres", "--"});
    RunToEnd(argv, _log);
    RemoveTree(_dir);
    std::filesystem::remove(_log);
}

std::string PostgresCluster::Url(const std::string& database) const {
    return "postgresql://bristle@127.0.0.1:" + std::to_string(_port) + "/" + database;
}

std::string PostgresCluster::NewDatabase() {
    // The pid and counter give names such as t4711_2, which need no quoting in the statement
    // below.
    std::string name = "t" + std::to_string(getpid()) + "_" + std::to_string(++_databases);
    PGconn* conn = PQconnectdb(Url("postgres").c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        // libpq requires PQfinish even when the connection failed.
        PQfinish(conn);
        throw std::runtime_error("cannot reach the test cluster");
    }
    PGresult* result = PQexec(conn, ("CREATE DATABASE " + name).c_str());
    bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    PQfinish(conn);
    if (!ok)
        throw std::runtime_error("cannot create a test database");
    return Url(name);
}

} // namespace servertest
