/*
 * Answers from a fixed list whether a table's column holds JSON, which decides how the export
 * writes its text.
 */
#include "persistence/exchange/ExportColumns.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kobble::persistence::detail {
namespace {

using Column = std::pair<std::string_view, std::string_view>;

// A new JSON column must be added here, or the export writes it as a plain string. Both names must
// match exactly: "data" is listed for pet, so bookmark's "data" is not JSON.
constexpr std::array<Column, 16> kJsonColumns{{
    {"household", "settings"},
    {"household", "state"},
    {"pet", "traits"},
    {"pet", "learned"},
    {"pet", "likes"},
    {"pet", "dislikes"},
    {"pet", "status"},
    {"pet", "outfit"},
    {"pet", "counters"},
    {"pet", "data"},
    {"memory", "actors"},
    {"memory", "params"},
    {"episode", "beats"},
    {"event_progress", "claims"},
    {"helper_settings", "options"},
    {"kv", "value"},
}};

} // namespace

bool holdsJson(std::string_view table, std::string_view column) {
    return std::find(kJsonColumns.begin(), kJsonColumns.end(), Column{table, column}) != kJsonColumns.end();
}

} // namespace kobble::persistence::detail
