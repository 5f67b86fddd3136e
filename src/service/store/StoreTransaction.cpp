/*
 * Rewrites the shared statement text for SQLite, and turns a stored cell into the type the caller
 * asks for by testing which alternative it holds. The readers report no failure: a NULL cell comes
 * back as an empty string, 0 or false.
 */
#include "service/store/StoreTransaction.hpp"

#include <cctype>
#include <charconv>

namespace kobble::service::store {

std::string sqliteText(const char* postgresStyle) {
    std::string text(postgresStyle);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A doubled quote inside a literal flips this twice, so the scan is still inside the
        // literal after it: in 'it''s $1' the $1 stays.
        if (text[i] == '\'') quoted = !quoted;
        const bool numbered = i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!quoted && text[i] == '$' && numbered) text[i] = '?';
    }
    return text;
}

std::string Rows::text(int row, int column) const {
    const Cell& cell = at(row, column);
    if (const auto* value = std::get_if<std::string>(&cell)) return *value;
    if (const auto* value = std::get_if<std::int64_t>(&cell)) return std::to_string(*value);
    return {};
}

std::int64_t Rows::integer(int row, int column) const {
    const Cell& cell = at(row, column);
    if (const auto* value = std::get_if<std::int64_t>(&cell)) return *value;
    std::int64_t value = 0;
    // Text that does not start with a number leaves the 0 set above, and "12ab" gives 12.
    if (const auto* written = std::get_if<std::string>(&cell))
        std::from_chars(written->data(), written->data() + written->size(), value);
    return value;
}

// SQLite keeps a truth as 0 or 1, PostgreSQL says `t` or `f`.
bool Rows::boolean(int row, int column) const {
    const Cell& cell = at(row, column);
    if (const auto* value = std::get_if<std::int64_t>(&cell)) return *value != 0;
    if (const auto* written = std::get_if<std::string>(&cell)) return *written == "t";
    return false;
}

} // namespace kobble::service::store
