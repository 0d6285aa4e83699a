#pragma once
// Every setting of one server instance, as the command line gives them.
#include "server/tree/TreeLimits.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct ServerConfig {
    std::string ListenHost = "127.0.0.1";
    int ListenPort = 8787;
    std::string DataDir;
    std::string PostgresUrl;
    std::string TokenKeyFile;
    std::string TlsCert;
    std::string TlsKey;
    std::vector<std::string> GoogleClientIds;
    std::vector<std::string> AppleClientIds;
    bool DevIssuer = false;
    int64_t AccessTtlSeconds = 3600;
    int64_t RecentAuthSeconds = 300;
    size_t Threads = 256;
    size_t DbConnections = 32;
    bool FullSync = true;
    TreeLimits Limits;
};

} // namespace server
