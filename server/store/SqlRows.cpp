/*
 * Reads a column as an integer, taking NULL as 0 and reporting text that does not parse as a
 * runtime_error.
 */
#include "server/store/SqlSession.h"

#include <stdexcept>

namespace server {

int64_t SqlRows::Int(size_t row, size_t column) const {
    const auto& value = At(row, column);
    if (!value)
        return 0;
    try {
        return std::stoll(*value);
    } catch (const std::exception&) {
        throw std::runtime_error("the database gave a non-integer where an integer was expected");
    }
}

} // namespace server
