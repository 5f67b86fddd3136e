/*
 * Runs the store's statements on one SQLite connection. transact hands the work a Statements
 * object, whose query and change fetch a prepared statement, bind it, run it and reset it.
 * SQLite's exceptions become error values at each statement, and again around a write's begin and
 * commit.
 */
#include "service/store/SqliteDatabase.hpp"

#include "service/store/SqliteRun.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace kobble::service::store {
namespace {

// Binds the values to `?1`, `?2`, ...
void bind(SQLite::Statement& statement, std::span<const Param> params) {
    int index = 1;
    for (const Param& param : params)
        std::visit([&](const auto& value) { detail::bindAll(statement, index++, value); }, param);
}

Rows::Cell cellOf(const SQLite::Column& column) {
    if (column.isNull()) return std::monostate{};
    // Whatever is neither null nor an integer, a real number included, arrives as text.
    if (column.isInteger()) return column.getInt64();
    return column.getString();
}

// Leaves the statement ready for its next use, holding no read open.
struct Resetting {
    SQLite::Statement& statement;
    // tryReset reports failure by a code. This destructor also runs while an SQLite exception
    // unwinds, when a second throw would end the process.
    ~Resetting() { statement.tryReset(); }
};

} // namespace

// Every statement's failure is a value at its call.
class SqliteDatabase::Statements final : public Transaction {
public:
    explicit Statements(SqliteDatabase& database) : database_(database) {}

protected:
    Result<Rows> query(const Statement& statement, std::span<const Param> params) override {
        // A statement without SQLite text is skipped and succeeds with no rows, so a caller must
        // not read a cell from it untested.
        if (statement.sqlite == nullptr) return Rows{};
        return detail::guarded([&] {
            SQLite::Statement& prepared = database_.prepared(statement.sqlite);
            const Resetting resetting{prepared};
            bind(prepared, params);
            // The cells are copied out before the reset, so the result does not depend on the
            // statement.
            Rows rows(prepared.getColumnCount());
            while (prepared.executeStep()) {
                for (int column = 0; column < prepared.getColumnCount(); ++column)
                    rows.add(cellOf(prepared.getColumn(column)));
            }
            return rows;
        });
    }

    Result<std::int64_t> change(const Statement& statement, std::span<const Param> params) override {
        if (statement.sqlite == nullptr) return 0;
        return detail::guarded([&] {
            SQLite::Statement& prepared = database_.prepared(statement.sqlite);
            const Resetting resetting{prepared};
            bind(prepared, params);
            return static_cast<std::int64_t>(prepared.exec());
        });
    }

private:
    SqliteDatabase& database_;
};

SqliteDatabase::SqliteDatabase(std::unique_ptr<SQLite::Database> connection)
    : connection_(std::move(connection)) {}

SqliteDatabase::~SqliteDatabase() = default;

SQLite::Statement& SqliteDatabase::prepared(const char* text) {
    // If preparing throws, the empty entry stays and the next call tries again.
    std::unique_ptr<SQLite::Statement>& kept = statements_[text];
    if (!kept) kept = std::make_unique<SQLite::Statement>(*connection_, sqliteText(text));
    return *kept;
}

Result<void> SqliteDatabase::transact(Access access, const std::function<Result<void>(Transaction&)>& work) {
    Statements statements(*this);
    // No transaction is opened here: each statement stands alone, and an error does not undo
    // earlier ones.
    if (access == Access::read || access == Access::once) return work(statements);
    auto done = detail::guarded([&] {
        SQLite::Transaction transaction(*connection_, SQLite::TransactionBehavior::IMMEDIATE);
        auto outcome = work(statements);
        // A failure leaves nothing written: the transaction rolls back as it goes.
        if (outcome) transaction.commit();
        return outcome;
    });
    // Two results are nested: the outer error is a failed begin or commit, the inner one is the
    // work's own outcome.
    if (!done) return std::unexpected(std::move(done.error()));
    return std::move(*done);
}

} // namespace kobble::service::store
