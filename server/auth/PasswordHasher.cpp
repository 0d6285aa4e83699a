/*
 * Makes and checks argon2id password hashes through the argon2 library; a fresh random salt gives
 * equal passwords different hashes.
 */
#include "server/auth/PasswordHasher.h"

#include "server/core/Crypto.h"

#include <argon2.h>
#include <stdexcept>
#include <vector>

namespace server {

// The commonly recommended argon2id cost: 19 MiB, two passes, one lane.
static constexpr uint32_t kTimeCost = 2;
// Counted in KiB: 19 * 1024 = 19456. Changing a cost affects new hashes only, since old ones
// verify at the cost written in them.
static constexpr uint32_t kMemoryKiB = 19 * 1024;
static constexpr uint32_t kLanes = 1;
static constexpr size_t kSaltBytes = 16;
static constexpr size_t kHashBytes = 32;

std::string PasswordHasher::Hash(const std::string& password) {
    std::string salt = Crypto::RandomBytes(kSaltBytes);
    size_t length = argon2_encodedlen(kTimeCost, kMemoryKiB, kLanes, kSaltBytes, kHashBytes, Argon2_id);
    std::vector<char> encoded(length);
    int status = argon2id_hash_encoded(kTimeCost, kMemoryKiB, kLanes, password.data(), password.size(),
                                       salt.data(), salt.size(), kHashBytes, encoded.data(), encoded.size());
    if (status != ARGON2_OK)
        throw std::runtime_error(std::string("argon2: ") + argon2_error_message(status));
    // The encoded length counts the terminating null, so the text is read up to it.
    return encoded.data();
}

bool PasswordHasher::Verify(const std::string& encoded, const std::string& password) {
    return argon2id_verify(encoded.c_str(), password.data(), password.size()) == ARGON2_OK;
}

void PasswordHasher::VerifyNothing(const std::string& password) {
    // Made once, on first use, at the same cost as new hashes, so checking against it takes as
    // long.
    static const std::string decoy = Hash("decoy password that nobody has");
    Verify(decoy, password);
}

} // namespace server
