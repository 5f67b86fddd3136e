/*
 * Describes the expected database as constant data: one array of columns for a table, and kTables,
 * which ties these arrays to table names. The entries hold the same three things that
 * kSelectColumns in PostgresSql.hpp reads from the catalog: table, column and type. A type
 * therefore has to be spelled as information_schema reports it, bigint rather than int8, and a
 * schema step that changes a column needs the same change here.
 */
#pragma once

#include <span>
#include <string_view>

// The tables and columns the PostgreSQL store's schema steps leave, with each column's type as
// the server's catalog names it: a database found otherwise at start is refused.
namespace kobble::service::store::pgschema {

// Both views point at string literals, which last as long as the program.
struct Column {
    std::string_view name;
    std::string_view type;
};

// The span owns nothing and takes its length from the array it is made from, so kNonces gives 3
// columns. The arrays must have static storage for kTables to be constexpr.
struct Table {
    std::string_view name;
    std::span<const Column> columns;
};

// An integer, as kMakeSchemaTable declares it, unlike the bigint version column of households.
inline constexpr Column kSchemaColumns[] = {{"version", "integer"}};
inline constexpr Column kHouseholds[] = {
    {"id", "text"},         {"public_key", "text"}, {"display_name", "text"}, {"summary", "text"},
    {"accepts", "boolean"}, {"version", "bigint"},  {"created", "bigint"},    {"helpers_only", "boolean"}};
// kUseNonce treats household and nonce together as the key, so two households may use the same
// nonce. A row is taken over only when its seen is below the given time: 499 against 500 is, 500
// is not.
inline constexpr Column kNonces[] = {{"household", "text"}, {"nonce", "text"}, {"seen", "bigint"}};
inline constexpr Column kInvites[] = {{"code", "text"}, {"household", "text"}, {"expires", "bigint"}};
inline constexpr Column kFriendships[] = {{"owner", "text"},   {"friend", "text"},
                                          {"status", "text"},  {"needs_confirmation", "boolean"},
                                          {"since", "bigint"}, {"seq", "bigint"}};
inline constexpr Column kReports[] = {{"id", "bigint"},    {"reporter", "text"}, {"about", "text"},
                                      {"context", "text"}, {"reason", "text"},   {"at", "bigint"}};
inline constexpr Column kDeliveries[] = {{"id", "text"},        {"seq", "bigint"}, {"sender", "text"},
                                         {"recipient", "text"}, {"nonce", "text"}, {"envelope", "text"},
                                         {"expires", "bigint"}};
inline constexpr Column kSends[] = {
    {"id", "bigint"}, {"sender", "text"}, {"recipient", "text"}, {"at", "bigint"}};
inline constexpr Column kPrekeys[] = {
    {"household", "text"},  {"id", "text"},           {"body", "text"},           {"until", "bigint"},
    {"claimed_by", "text"}, {"sealed_nonce", "text"}, {"sealed_delivery", "text"}};
// labels is text holding a JSON array, which kLeaveLabels casts to json and skips when it is '[]'.
inline constexpr Column kVisits[] = {{"id", "text"},       {"seq", "bigint"},       {"sender", "text"},
                                     {"host", "text"},     {"pet", "text"},         {"start", "bigint"},
                                     {"end_at", "bigint"}, {"extended", "boolean"}, {"treats", "bigint"},
                                     {"ended", "boolean"}, {"labels", "text"}};
// tokens can hold a fraction. A new bucket starts with at and full_at equal, as kMakeRateBucket
// binds both to $3.
inline constexpr Column kRateBuckets[] = {
    {"key", "text"}, {"tokens", "double precision"}, {"at", "bigint"}, {"full_at", "bigint"}};

// low and high are the lesser and greater of sender and host, so a visit from b to a and one from
// a to b share the pair a, b. place is the label's position in its visit's array and settles which
// is latest when end_at is equal.
inline constexpr Column kVisitLabels[] = {{"low", "text"},       {"high", "text"},  {"pet", "text"},
                                          {"other_pet", "text"}, {"label", "text"}, {"end_at", "bigint"},
                                          {"place", "bigint"}};

// kCountLinkHolds counts only processes seen recently enough: one last seen at 100 no longer
// counts when the limit is 101, though its holds are still stored.
inline constexpr Column kLinkProcesses[] = {{"process", "text"}, {"seen", "bigint"}};
// held counts one process's links for a key, and the key's total is the sum over processes: 2 and
// 3 make 5. The last hold deletes the row instead of lowering it to 0.
inline constexpr Column kLinkHolds[] = {{"process", "text"}, {"key", "text"}, {"held", "bigint"}};
inline constexpr Column kWebAnswers[] = {{"key", "text"},  {"body", "text"},   {"fresh_until", "bigint"},
                                         {"stale", "boolean"}, {"weight", "bigint"}, {"stored", "bigint"}};
// until is both the end of a claim and the proof of it. A claim until 900 can be taken over from
// 900 on, and a late release naming 900 then matches nothing, so the new claim stays.
inline constexpr Column kWebCalls[] = {{"key", "text"}, {"until", "bigint"}};

// The compiler does not check that a name is paired with the right array, and an array left out of
// this list still compiles but is not reached through it.
inline constexpr Table kTables[] = {
    {"kobble_service_schema", kSchemaColumns},
    {"households", kHouseholds},
    {"nonces", kNonces},
    {"invites", kInvites},
    {"friendships", kFriendships},
    {"reports", kReports},
    {"deliveries", kDeliveries},
    {"sends", kSends},
    {"prekeys", kPrekeys},
    {"visits", kVisits},
    {"rate_buckets", kRateBuckets},
    {"visit_labels", kVisitLabels},
    {"link_processes", kLinkProcesses},
    {"link_holds", kLinkHolds},
    {"web_answers", kWebAnswers},
    {"web_calls", kWebCalls},
};

} // namespace kobble::service::store::pgschema
