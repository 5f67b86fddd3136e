#include "service/store/StoreSchema.hpp"

#include "service/store/SqliteSql.hpp"
#include "service/store/postgres/PostgresSql.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace kobble::service::store::schema {
namespace {

constexpr Steps sqliteOnly(int step) {
    return {step, 0};
}
constexpr Steps postgresOnly(int step) {
    return {0, step};
}

using enum Type;

constexpr Column kHouseholds[] = {
    {"id", text, kFirst, true},
    {"public_key", text, kFirst, false, false, true},
    {"display_name", text},
    {"summary", text},
    {.name = "accepts", .type = truth, .initial = Column::Initial::one},
    {.name = "version", .type = integer, .initial = Column::Initial::one},
    {"created", integer},
    // Registered for its helpers alone, until it joins Friends with its key.
    {.name = "helpers_only", .type = truth, .since = {9, 6}, .initial = Column::Initial::zero},
};

// One row per side: each household's view of the friendship, in the order they came.
constexpr Column kFriendships[] = {
    {"owner", text},    {"friend", text},
    {"status", text},   {"needs_confirmation", truth},
    {"since", integer}, {"seq", counter, postgresOnly(1)},
};
constexpr Index kFriendshipsIndexes[] = {{"friendships_friend", "(friend)"}};

constexpr Column kInvites[] = {{"code", text, kFirst, true}, {"household", text}, {"expires", integer}};
constexpr Index kInvitesIndexes[] = {{"invites_household", "(household)"},
                                     {"invites_expires", "(expires)", {5, 1}}};

// `seen` is when the nonce may go.
constexpr Column kNonces[] = {{"household", text}, {"nonce", text}, {"seen", integer}};
constexpr Index kNoncesIndexes[] = {{"nonces_seen", "(seen)"}};

constexpr Column kReports[] = {{"id", counter, kFirst, true},
                               {"reporter", text},
                               {"about", text},
                               {"context", text},
                               {"reason", text},
                               {"at", integer}};

// The mailbox: sealed deliveries, the sends the limits count, and the prekeys they are sealed to.
constexpr Steps kMailbox{2, 1};
constexpr Column kDeliveries[] = {
    {"id", text, kMailbox, true},   {"seq", counter, postgresOnly(1)}, {"sender", text, kMailbox},
    {"recipient", text, kMailbox},  {"nonce", text, kMailbox},         {"envelope", text, kMailbox},
    {"expires", integer, kMailbox},
};
constexpr Index kDeliveriesIndexes[] = {{"deliveries_recipient", "(recipient, expires)", kMailbox},
                                        {"deliveries_expires", "(expires)", {5, 1}}};
constexpr Column kSends[] = {
    {"id", counter, postgresOnly(1), true},
    {"sender", text, kMailbox},
    {"recipient", text, kMailbox},
    {"at", integer, kMailbox},
};
constexpr Index kSendsIndexes[] = {{"sends_sender", "(sender, at)", kMailbox}, {"sends_at", "(at)", {5, 1}}};
// A prekey seals one delivery: a second sealed to it is refused, and the first posted again after
// its recipient took it is answered with its receipt.
constexpr Column kPrekeys[] = {
    {"household", text, kMailbox},
    {"id", text, kMailbox},
    {"body", text, kMailbox},
    {"until", integer, kMailbox},
    {.name = "claimed_by", .type = text, .since = kMailbox, .optional = true},
    {.name = "sealed_nonce", .type = text, .since = {4, 1}, .optional = true},
    {.name = "sealed_delivery", .type = text, .since = {4, 1}, .optional = true},
};
constexpr Index kPrekeysIndexes[] = {
    {"prekeys_until", "(until)", {5, 1}},
    {"prekeys_free", "(household, until)", postgresOnly(1), {"", "claimed_by IS NULL"}},
    {"prekeys_sealed",
     "(claimed_by, sealed_nonce)",
     {5, 1},
     {"sealed_nonce IS NOT NULL", "sealed_nonce IS NOT NULL"}},
};

constexpr Steps kVisitsCame{3, 1};
constexpr Column kVisits[] = {
    {"id", text, kVisitsCame, true},  {"seq", counter, postgresOnly(1)}, {"sender", text, kVisitsCame},
    {"host", text, kVisitsCame},      {"pet", text, kVisitsCame},        {"start", integer, kVisitsCame},
    {"end_at", integer, kVisitsCame}, {"extended", truth, kVisitsCame},  {"treats", integer, kVisitsCame},
    {"ended", truth, kVisitsCame},    {"labels", text, kVisitsCame},
};
// What the sweep clears is found by index, and so are the visits still open. The visits that left
// labels were found so too, until the labels had a table of their own.
constexpr Condition kOpen{"ended = 0", "NOT ended"};
constexpr Condition kLabelled{"labels != '[]'", "labels <> '[]'"};
constexpr Index kVisitsIndexes[] = {
    {"visits_sender", "(sender, end_at)", kVisitsCame},
    {"visits_host", "(host, end_at)", kVisitsCame},
    {"visits_open", "(end_at)", {5, 1}, kOpen},
    {"visits_open_sender", "(sender)", {5, 1}, kOpen},
    {"visits_open_host", "(host)", {5, 1}, kOpen},
    {"visits_labelled_sender", "(sender)", {5, 1}, kLabelled, {7, 3}},
    {"visits_labelled_host", "(host)", {5, 1}, kLabelled, {7, 3}},
};

// The nonces a SQLite run saved for the next one, and a row saying it stopped cleanly, which the
// next run clears at its start.
constexpr Column kRunNonces[] = {{"key", bytes, sqliteOnly(6), true}, {"until", integer, sqliteOnly(6)}};
constexpr Column kCleanStops[] = {{"at", integer, sqliteOnly(6)}};

// The request limits' buckets, for every process on a PostgreSQL store; one full again is as good
// as none, and the sweep clears it.
constexpr Column kRateBuckets[] = {
    {"key", text, postgresOnly(2), true},
    {"tokens", real, postgresOnly(2)},
    {"at", integer, postgresOnly(2)},
    {"full_at", integer, postgresOnly(2)},
};
constexpr Index kRateBucketsIndexes[] = {{"rate_buckets_full", "(full_at)", postgresOnly(2)}};

// The labels ended visits left, one row for each pair of households and pair of their pets: the
// latest, by the visits' ends. A sync reads these alone, however many visits ended before.
constexpr Steps kLabelsCame{7, 3};
constexpr Column kVisitLabels[] = {
    {"low", text, kLabelsCame},       {"high", text, kLabelsCame},  {"pet", text, kLabelsCame},
    {"other_pet", text, kLabelsCame}, {"label", text, kLabelsCame}, {"end_at", integer, kLabelsCame},
    {"place", integer, kLabelsCame},
};
constexpr Index kVisitLabelsIndexes[] = {{"visit_labels_high", "(high)", kLabelsCame}};

// A SQLite run saves its nonces as it goes, and with them the dates of the requests it may have
// taken since without saving them: a run after a crash refuses those, and no others. A row is one
// band of dates; `ahead` is how far past the run's clock its requests were dated at most.
constexpr Column kNonceGap[] = {{"from_at", integer, sqliteOnly(8)},
                                {"until_at", integer, sqliteOnly(8)},
                                {.name = "ahead", .type = integer, .since = sqliteOnly(10), .initial = Column::Initial::zero}};

// The live links each PostgreSQL process holds, by key, for the caps every process counts against;
// a process's row says when it last renewed them, and its holds go with it.
constexpr Column kLinkProcesses[] = {{"process", text, postgresOnly(4), true},
                                     {"seen", integer, postgresOnly(4)}};
constexpr Index kLinkProcessesIndexes[] = {{"link_processes_seen", "(seen)", postgresOnly(4)}};
constexpr Column kLinkHolds[] = {
    {.name = "process",
     .type = text,
     .since = postgresOnly(4),
     .references = "link_processes (process) ON DELETE CASCADE"},
    {"key", text, postgresOnly(4)},
    {"held", integer, postgresOnly(4)},
};
constexpr Index kLinkHoldsIndexes[] = {{"link_holds_key", "(key)", postgresOnly(4)}};

// The web routes' answers, for every process on a PostgreSQL store: the one that asks the upstream
// for a query keeps what it read here for the others. A call under way holds its query's row in
// web_calls until it ends or lapses; `stored` orders the answers for the bounds.
constexpr Column kWebAnswers[] = {
    {"key", text, postgresOnly(5), true},      {"body", text, postgresOnly(5)},
    {"fresh_until", integer, postgresOnly(5)}, {"stale", truth, postgresOnly(5)},
    {"weight", integer, postgresOnly(5)},      {"stored", integer, postgresOnly(5)},
    // When the upstream gave it, for a stale answer's age.
    {.name = "fetched", .type = integer, .since = postgresOnly(7), .initial = Column::Initial::zero},
};
constexpr Index kWebAnswersIndexes[] = {{"web_answers_stored", "(stored, key)", postgresOnly(5)}};
constexpr Column kWebCalls[] = {{"key", text, postgresOnly(5), true}, {"until", integer, postgresOnly(5)}};

constexpr Table kTables[] = {
    {.name = "households", .since = kFirst, .columns = kHouseholds, .movedInOrder = "rowid"},
    {.name = "friendships",
     .since = kFirst,
     .columns = kFriendships,
     .indexes = kFriendshipsIndexes,
     .constraints = "PRIMARY KEY (owner, friend)",
     .movedInOrder = "since, rowid"},
    {.name = "invites",
     .since = kFirst,
     .columns = kInvites,
     .indexes = kInvitesIndexes,
     .movedInOrder = "rowid",
     .movedAs = "invitations"},
    {.name = "nonces",
     .since = kFirst,
     .columns = kNonces,
     .indexes = kNoncesIndexes,
     .constraints = "PRIMARY KEY (household, nonce)",
     .withoutRowid = true,
     .movedInOrder = "household, nonce"},
    {.name = "reports", .since = kFirst, .columns = kReports, .movedInOrder = "id"},
    {.name = "deliveries",
     .since = kMailbox,
     .columns = kDeliveries,
     .indexes = kDeliveriesIndexes,
     .constraints = "UNIQUE (sender, nonce)",
     .movedInOrder = "rowid"},
    {.name = "sends",
     .since = kMailbox,
     .columns = kSends,
     .indexes = kSendsIndexes,
     .movedInOrder = "rowid"},
    {.name = "prekeys",
     .since = kMailbox,
     .columns = kPrekeys,
     .indexes = kPrekeysIndexes,
     .constraints = "PRIMARY KEY (household, id)",
     .movedInOrder = "rowid"},
    {.name = "visits",
     .since = kVisitsCame,
     .columns = kVisits,
     .indexes = kVisitsIndexes,
     .movedInOrder = "rowid"},
    {.name = "run_nonces", .since = sqliteOnly(6), .columns = kRunNonces, .withoutRowid = true},
    {.name = "clean_stops", .since = sqliteOnly(6), .columns = kCleanStops},
    {.name = "rate_buckets",
     .since = postgresOnly(2),
     .columns = kRateBuckets,
     .indexes = kRateBucketsIndexes},
    {.name = "visit_labels",
     .since = kLabelsCame,
     .columns = kVisitLabels,
     .indexes = kVisitLabelsIndexes,
     .constraints = "PRIMARY KEY (low, high, pet, other_pet)",
     .withoutRowid = true,
     .fill = {sqlitesql::kLeaveAllLabels, pgsql::kLeaveAllLabels}},
    {.name = "nonce_gap", .since = sqliteOnly(8), .columns = kNonceGap},
    {.name = "link_processes",
     .since = postgresOnly(4),
     .columns = kLinkProcesses,
     .indexes = kLinkProcessesIndexes},
    {.name = "link_holds",
     .since = postgresOnly(4),
     .columns = kLinkHolds,
     .indexes = kLinkHoldsIndexes,
     .constraints = "PRIMARY KEY (process, key)"},
    {.name = "web_answers", .since = postgresOnly(5), .columns = kWebAnswers, .indexes = kWebAnswersIndexes},
    {.name = "web_calls", .since = postgresOnly(5), .columns = kWebCalls},
};

struct TypeNames {
    std::string_view sqlite;
    std::string_view postgres;
    // As PostgreSQL's catalog names it.
    std::string_view catalog;
};

constexpr TypeNames namesOf(Type type) {
    switch (type) {
    case text:
        return {"TEXT", "TEXT", "text"};
    case integer:
        return {"INTEGER", "BIGINT", "bigint"};
    case truth:
        return {"INTEGER", "BOOLEAN", "boolean"};
    case real:
        return {"REAL", "DOUBLE PRECISION", "double precision"};
    case bytes:
        return {"BLOB", "BYTEA", "bytea"};
    case counter:
        return {"INTEGER", "BIGINT GENERATED ALWAYS AS IDENTITY", "bigint"};
    }
    return {};
}

std::string definitionOf(const Column& column, Dialect dialect) {
    const TypeNames names = namesOf(column.type);
    std::string definition =
        fmt::format("{} {}", column.name, dialect == Dialect::sqlite ? names.sqlite : names.postgres);
    if (column.key) {
        definition += " PRIMARY KEY";
    } else if (!column.optional && column.type != counter) {
        definition += " NOT NULL";
    }
    if (column.unique) definition += " UNIQUE";
    if (column.initial != Column::Initial::none) {
        const bool one = column.initial == Column::Initial::one;
        if (dialect == Dialect::postgres && column.type == truth)
            definition += one ? " DEFAULT TRUE" : " DEFAULT FALSE";
        else
            definition += one ? " DEFAULT 1" : " DEFAULT 0";
    }
    if (!column.references.empty()) definition += fmt::format(" REFERENCES {}", column.references);
    return definition;
}

// The table as the step that makes it makes it, with the columns that came by then.
std::string creationOf(const Table& table, Dialect dialect) {
    const int step = table.since.of(dialect);
    std::vector<std::string> parts;
    for (const Column& column : table.columns) {
        const int came = column.since.of(dialect);
        if (came != 0 && came <= step) parts.push_back(definitionOf(column, dialect));
    }
    if (!table.constraints.empty()) parts.emplace_back(table.constraints);
    const bool rowless = dialect == Dialect::sqlite && table.withoutRowid;
    return fmt::format("CREATE TABLE {} ({}){}", table.name, fmt::join(parts, ", "),
                       rowless ? " WITHOUT ROWID" : "");
}

std::string indexOf(const Table& table, const Index& index, Dialect dialect) {
    const std::string_view where = dialect == Dialect::sqlite ? index.where.sqlite : index.where.postgres;
    return fmt::format("CREATE INDEX {} ON {} {}{}{}", index.name, table.name, index.on,
                       where.empty() ? "" : " WHERE ", where);
}

// Within a step: the tables it makes, each with its indexes and what fills it; the columns it adds
// to tables made before; the indexes it adds to them; and the indexes it drops.
std::vector<std::string> stepOf(int step, Dialect dialect) {
    std::vector<std::string> statements;
    for (const Table& table : kTables) {
        if (table.since.of(dialect) != step) continue;
        statements.push_back(creationOf(table, dialect));
        for (const Index& index : table.indexes) {
            if (index.since.of(dialect) == step) statements.push_back(indexOf(table, index, dialect));
        }
        const char* fill = dialect == Dialect::sqlite ? table.fill.sqlite : table.fill.postgres;
        if (fill != nullptr) statements.emplace_back(fill);
    }
    for (const Table& table : kTables) {
        const int made = table.since.of(dialect);
        if (made == 0 || made >= step) continue;
        for (const Column& column : table.columns) {
            if (column.since.of(dialect) == step)
                statements.push_back(
                    fmt::format("ALTER TABLE {} ADD COLUMN {}", table.name, definitionOf(column, dialect)));
        }
    }
    for (const Table& table : kTables) {
        const int made = table.since.of(dialect);
        if (made == 0 || made >= step) continue;
        for (const Index& index : table.indexes) {
            if (index.since.of(dialect) == step) statements.push_back(indexOf(table, index, dialect));
        }
    }
    for (const Table& table : kTables) {
        for (const Index& index : table.indexes) {
            if (index.dropped.of(dialect) == step)
                statements.push_back(fmt::format("DROP INDEX {}", index.name));
        }
    }
    return statements;
}

int lastStep(Dialect dialect) {
    int last = 0;
    for (const Table& table : kTables) {
        last = std::max(last, table.since.of(dialect));
        for (const Column& column : table.columns)
            last = std::max(last, column.since.of(dialect));
        for (const Index& index : table.indexes)
            last = std::max({last, index.since.of(dialect), index.dropped.of(dialect)});
    }
    return last;
}

std::vector<std::vector<std::string>> stepsOf(Dialect dialect) {
    std::vector<std::vector<std::string>> steps;
    for (int step = 1; step <= lastStep(dialect); ++step)
        steps.push_back(stepOf(step, dialect));
    return steps;
}

// What a move writes: the columns both databases keep, of PostgreSQL's first step, that PostgreSQL
// does not number itself.
bool moved(const Column& column) {
    return column.since.sqlite != 0 && column.since.postgres == 1 && column.type != counter;
}

MovedTable moveOf(const Table& table) {
    std::vector<std::string_view> columns;
    std::vector<std::string> arrays;
    for (const Column& column : table.columns) {
        if (!moved(column)) continue;
        columns.push_back(column.name);
        arrays.push_back(fmt::format("${}::{}[]", arrays.size() + 1, namesOf(column.type).catalog));
    }
    const std::string names = fmt::format("{}", fmt::join(columns, ", "));
    const std::string count = fmt::format("SELECT COUNT(*) FROM {}", table.name);
    return {.name = std::string(table.movedAs.empty() ? table.name : table.movedAs),
            .read = fmt::format("SELECT {} FROM {} ORDER BY {}", names, table.name, table.movedInOrder),
            .write = fmt::format(
                "INSERT INTO {} ({}) SELECT {} FROM unnest({}) WITH ORDINALITY AS r ({}, n) ORDER BY n",
                table.name, names, names, fmt::join(arrays, ", "), names),
            .countSqlite = count,
            .countPostgres = count};
}

} // namespace

std::span<const Table> tables() {
    return kTables;
}

const std::vector<std::vector<std::string>>& steps(Dialect dialect) {
    static const std::vector<std::vector<std::string>> sqlite = stepsOf(Dialect::sqlite);
    static const std::vector<std::vector<std::string>> postgres = stepsOf(Dialect::postgres);
    return dialect == Dialect::sqlite ? sqlite : postgres;
}

std::vector<CatalogColumn> postgresColumns() {
    std::vector<CatalogColumn> columns{{pgsql::kSchemaTable, "version", "integer"}};
    for (const Table& table : kTables) {
        if (table.since.postgres == 0) continue;
        for (const Column& column : table.columns) {
            if (column.since.postgres != 0)
                columns.push_back({std::string(table.name), std::string(column.name),
                                   std::string(namesOf(column.type).catalog)});
        }
    }
    return columns;
}

std::vector<CatalogKey> postgresKeys() {
    std::vector<CatalogKey> keys;
    for (const Table& table : kTables) {
        if (table.since.postgres == 0) continue;
        const std::string name(table.name);
        for (const Column& column : table.columns) {
            if (column.since.postgres == 0) continue;
            if (column.key) keys.push_back({name, true, std::string(column.name)});
            if (column.unique) keys.push_back({name, false, std::string(column.name)});
        }
        // "PRIMARY KEY (a, b)" or "UNIQUE (a, b)"
        const std::string_view constraint = table.constraints;
        if (constraint.empty()) continue;
        const std::size_t open = constraint.find('(');
        keys.push_back({name, constraint.starts_with("PRIMARY KEY"),
                        std::string(constraint.substr(open + 1, constraint.rfind(')') - open - 1))});
    }
    return keys;
}

std::vector<std::pair<std::string, std::string>> postgresIndexes() {
    std::vector<std::pair<std::string, std::string>> indexes;
    for (const Table& table : kTables) {
        if (table.since.postgres == 0) continue;
        for (const Index& index : table.indexes) {
            if (index.since.postgres != 0 && index.dropped.postgres == 0)
                indexes.emplace_back(std::string(table.name), std::string(index.name));
        }
    }
    return indexes;
}

const std::vector<MovedTable>& movedTables() {
    static const std::vector<MovedTable> tables = [] {
        std::vector<MovedTable> moves;
        for (const Table& table : kTables) {
            if (!table.movedInOrder.empty()) moves.push_back(moveOf(table));
        }
        return moves;
    }();
    return tables;
}

} // namespace kobble::service::store::schema
