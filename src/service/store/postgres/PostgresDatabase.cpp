/*
 * Runs the store's units of work on one PostgreSQL connection. transact wraps the connection in a
 * Statements, hands that to the work, and picks by Access whether it runs bare, with one repeat
 * after a broken connection, or in a transaction that conflicts can restart. The work sees plain
 * StoreErrors, while Statements keeps the fuller PgError aside for the retry helpers. Writes that
 * grow the store first pass checkRoom, which relies on a size read a while ago.
 */
#include "service/store/postgres/PostgresDatabase.hpp"

#include "service/store/postgres/PgTransaction.hpp"
#include "service/store/postgres/PostgresSql.hpp"

namespace kobble::service::store::pg {
namespace {

// Order is kept, so the first parameter becomes $1.
std::vector<PgParam> textsOf(std::span<const Param> params) {
    std::vector<PgParam> texts;
    texts.reserve(params.size());
    for (const Param& param : params)
        texts.push_back(std::visit([](const auto& value) { return pgParam(value); }, param));
    return texts;
}

// Copies the cells out row by row, since the result and its views are gone once the query returns.
// A NULL is added as an untouched Cell, which keeps it apart from an empty text.
Rows rowsOf(const PgResult& result) {
    Rows rows(result.columns());
    for (int row = 0; row < result.rows(); ++row) {
        for (int column = 0; column < result.columns(); ++column) {
            Rows::Cell cell;
            if (!result.isNull(row, column)) cell.emplace<std::string>(result.text(row, column));
            rows.add(std::move(cell));
        }
    }
    return rows;
}

// The statements of one run of a transaction. The last failure is kept whole, so that the run's
// caller knows a conflict, to run it again, and a broken connection.
class Statements final : public Transaction {
public:
    explicit Statements(PgConnection& connection) : connection_(connection) {}

    std::optional<PgError> failure;

protected:
    Result<Rows> query(const Statement& statement, std::span<const Param> params) override {
        // A statement without PostgreSQL text does not reach the server: it answers no rows here
        // and a count of 0 in change.
        if (statement.postgres == nullptr) return Rows{};
        auto result = connection_.execParams(statement.postgres, textsOf(params));
        if (!result) return remembered(std::move(result.error()));
        return rowsOf(*result);
    }

    Result<std::int64_t> change(const Statement& statement, std::span<const Param> params) override {
        if (statement.postgres == nullptr) return 0;
        auto result = connection_.execParams(statement.postgres, textsOf(params));
        if (!result) return remembered(std::move(result.error()));
        return result->affected();
    }

private:
    std::unexpected<StoreError> remembered(PgError error) {
        // Copied before the move below empties the error.
        StoreError said = error.error;
        failure = std::move(error);
        return std::unexpected(std::move(said));
    }

    PgConnection& connection_;
};

} // namespace

PostgresDatabase::PostgresDatabase(PgConnection connection, std::optional<std::int64_t> maxBytes,
                                   std::chrono::milliseconds sizeReadEvery)
    : connection_(std::move(connection)), maxBytes_(maxBytes), sizeReadEvery_(sizeReadEvery) {}

Result<void> PostgresDatabase::transact(Access access,
                                        const std::function<Result<void>(Transaction&)>& work) {
    // Each run gets a fresh Statements, so a failure from an earlier attempt cannot decide what
    // happens to this one.
    const auto once = [&](PgConnection& connection) -> PgOutcome<void> {
        Statements statements(connection);
        auto done = work(statements);
        if (done) return {};
        // The statement's own failure goes first, as it carries the SQLSTATE and the lost
        // connection that the helpers decide by. An error the work raised by itself has neither,
        // so it is answered without another run, after a ROLLBACK if there is a transaction.
        if (statements.failure) return std::unexpected(std::move(*statements.failure));
        return std::unexpected(PgError{std::move(done.error()), {}});
    };
    switch (access) {
    // No BEGIN and no second run: statements take effect one by one, and those done before the
    // connection broke are not repeated.
    case Access::once: {
        if (auto open = connection_.ensureOpen(); !open) return std::unexpected(open.error().error);
        auto done = once(connection_);
        if (!done) return std::unexpected(std::move(done.error().error));
        return {};
    }
    case Access::read:
        return outsideTransaction(connection_, once);
    case Access::grow:
        // Checked before BEGIN, because the size is read over this same connection and outside a
        // transaction.
        if (auto room = checkRoom(); !room) return room;
        break;
    case Access::uncapped:
        break;
    }
    return inTransaction(connection_, Isolation::readCommitted, once);
}

// The server counts the database's files; read at most once a while, as each read walks them.
Result<void> PostgresDatabase::checkRoom() {
    if (!maxBytes_) return {};
    const auto now = std::chrono::steady_clock::now();
    // With an interval of 10 s and a read at 0 s, a call at 9 s uses the kept size and one at 10 s
    // reads again. In between, writes can carry the database past its cap, and a full store stays
    // refused even if space was freed.
    if (!sizeReadAt_ || now - *sizeReadAt_ >= sizeReadEvery_) {
        auto size =
            outsideTransaction(connection_, [](PgConnection& c) { return c.exec(pgsql::kDatabaseSize); });
        // A size that cannot be read refuses the write. sizeReadAt_ is left as it was, so the next
        // call tries again.
        if (!size) return std::unexpected(size.error());
        lastSize_ = size->integer(0, 0);
        sizeReadAt_ = now;
    }
    // Reaching the cap is already full: with a cap of 1000, a size of 999 passes and 1000 is
    // refused.
    if (lastSize_ >= *maxBytes_)
        return std::unexpected(StoreError{StoreError::Kind::full, "The store is full."});
    return {};
}

} // namespace kobble::service::store::pg
