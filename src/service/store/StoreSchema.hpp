#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Every table, column and index the service keeps, for both databases: each database's schema
// steps, the PostgreSQL store's check of the schema it finds, and the move of a SQLite store into
// PostgreSQL all come from this one list. A new column is one entry here, at each database's next
// step; a stored database takes the steps it has not taken yet as it opens.
namespace kobble::service::store::schema {

enum class Dialect { sqlite, postgres };

// The schema step at which something came to each database, counted from 1; 0 where that database
// does not keep it.
struct Steps {
    int sqlite = 0;
    int postgres = 0;

    [[nodiscard]] constexpr int of(Dialect dialect) const {
        return dialect == Dialect::sqlite ? sqlite : postgres;
    }
};
inline constexpr Steps kFirst{1, 1};

enum class Type {
    text,
    integer,
    truth,
    real,
    bytes,
    // Numbered by the database as rows come, keeping the order they came in (SQLite's row id).
    counter,
};

struct Column {
    std::string_view name;
    Type type = Type::text;
    Steps since = kFirst;
    bool key = false;
    bool optional = false;
    bool unique = false;
    // A new row's value when none is given: 0 or 1 (false or true); none where a row gives its own.
    enum class Initial { none, zero, one };
    Initial initial = Initial::none;
    // The row of another table this column names, gone with it.
    std::string_view references = {};
};

// Where a partial index looks, as each database says it.
struct Condition {
    std::string_view sqlite;
    std::string_view postgres;
};

struct Index {
    std::string_view name;
    // The columns, in parentheses.
    std::string_view on;
    Steps since = kFirst;
    Condition where = {};
    Steps dropped = {};
};

// A statement each database runs just after making the table, to fill it from what it kept before.
struct Fill {
    const char* sqlite = nullptr;
    const char* postgres = nullptr;
};

struct Table {
    std::string_view name;
    Steps since;
    std::span<const Column> columns;
    std::span<const Index> indexes = {};
    // The keys and uniques over more than one column.
    std::string_view constraints = {};
    // SQLite keeps the rows in the order of their key alone.
    bool withoutRowid = false;
    Fill fill = {};
    // A SQLite store moved to PostgreSQL: the order its rows are read in, and what the move calls
    // them; tables with no order are not moved.
    std::string_view movedInOrder = {};
    std::string_view movedAs = {};
};

// The tables in the order their steps make them.
[[nodiscard]] std::span<const Table> tables();

// The statements of each of the database's steps, in order: a database that took the first n of
// them records n.
[[nodiscard]] const std::vector<std::vector<std::string>>& steps(Dialect dialect);

// A column as PostgreSQL's catalog names its type, for the check of a database's schema.
struct CatalogColumn {
    std::string table;
    std::string column;
    std::string type;
};
// Every column the PostgreSQL store's steps leave, and its table of the steps taken.
[[nodiscard]] std::vector<CatalogColumn> postgresColumns();

// A primary or unique key the PostgreSQL store's steps leave: what the store's writes count on to
// keep one row of each (a nonce taken once, one delivery for a sender's nonce).
struct CatalogKey {
    std::string table;
    bool primary = false;
    // Its columns in order, as "a, b".
    std::string columns;

    auto operator<=>(const CatalogKey&) const = default;
};
[[nodiscard]] std::vector<CatalogKey> postgresKeys();
// Every index the PostgreSQL store's steps leave, as table and name.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> postgresIndexes();

// A table a SQLite store moves into a PostgreSQL store made to its first step: its rows read in the
// order they came in (the order lists keep), and written many at a time, each column bound as one
// array parameter and the rows kept in their order. Columns PostgreSQL numbers itself (an order
// kept, a report's id) are numbered again as the rows come.
struct MovedTable {
    std::string name;
    std::string read;
    std::string write;
    std::string countSqlite;
    std::string countPostgres;
};
[[nodiscard]] const std::vector<MovedTable>& movedTables();

} // namespace kobble::service::store::schema
