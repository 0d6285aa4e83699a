/*
 * Fills buffers from OpenSSL's random generator and can render them as hex. A failure in any chunk
 * throws, so a partly filled buffer never reaches the caller.
 */
#include "engine/platform/SecureRandom.h"

#include "engine/platform/HexText.h"
#include "engine/platform/PlatformError.h"

#include <algorithm>
#include <climits>
#include <openssl/err.h>
#include <openssl/rand.h>

namespace engine::platform {

std::vector<uint8_t> SecureRandom::Bytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    for (size_t done = 0; done < count;) {
        // RAND_bytes takes its length as an int, so larger requests are split. A count of zero
        // skips the loop and returns an empty vector.
        const size_t chunk = std::min<size_t>(count - done, INT_MAX);
        if (RAND_bytes(bytes.data() + done, static_cast<int>(chunk)) != 1) {
            char reason[256];
            ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
            throw PlatformError(std::string("no strong random bytes available: ") + reason);
        }
        done += chunk;
    }
    return bytes;
}

std::string SecureRandom::HexString(size_t byteCount) {
    return HexText::Lower(Bytes(byteCount));
}

} // namespace engine::platform
