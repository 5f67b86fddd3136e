#pragma once

#include "service/store/StoreError.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// What the store's logic asks of a database: one transaction at a time, in which it runs the
// store's statements with typed values and reads the rows they answer. SQLite and PostgreSQL each
// stand behind it once; the logic over it is written once for both.
namespace kobble::service::store {

// One statement as each database says it. Values are `$1`, `$2`, ... in both: SQLite's text is
// read with `?1`, `?2`, ... in their place. A database whose text is null has nothing to do for
// it (SQLite's transactions hold the whole file, so it takes no row locks); running it there
// changes nothing and reads no rows.
struct Statement {
    const char* sqlite = nullptr;
    const char* postgres = nullptr;
};

// A statement both databases say in the same words.
consteval Statement same(const char* text) {
    return {text, text};
}

// A statement for what only PostgreSQL keeps in its database.
consteval Statement postgresOnly(const char* text) {
    return {nullptr, text};
}

// The text SQLite prepares for `postgresStyle`: each `$n` outside a quoted literal becomes `?n`.
[[nodiscard]] std::string sqliteText(const char* postgresStyle);

// One value a statement is given; none is NULL.
using Param = std::variant<std::int64_t, bool, std::string_view>;

template <class Value>
Param paramOf(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<Value>) {
        return static_cast<std::int64_t>(value);
    } else {
        return std::string_view(value);
    }
}

// The rows a statement answered, read by row and column. SQLite hands its values typed, and
// PostgreSQL as text; each reader takes either.
class Rows {
public:
    using Cell = std::variant<std::monostate, std::int64_t, std::string>;

    explicit Rows(int columns = 0) : columns_(columns) {}

    void add(Cell cell) { cells_.push_back(std::move(cell)); }

    [[nodiscard]] int size() const { return columns_ == 0 ? 0 : static_cast<int>(cells_.size()) / columns_; }
    [[nodiscard]] bool empty() const { return cells_.empty(); }
    [[nodiscard]] std::string text(int row, int column) const;
    [[nodiscard]] std::int64_t integer(int row, int column) const;
    [[nodiscard]] bool boolean(int row, int column) const;

private:
    [[nodiscard]] const Cell& at(int row, int column) const {
        return cells_[static_cast<std::size_t>(row * columns_ + column)];
    }

    int columns_;
    std::vector<Cell> cells_;
};

// One transaction's statements. Each answers the database's error as a value; the logic passes it
// on at once, and the transaction is then rolled back (or, for a passing conflict, run again).
class Transaction {
public:
    // The rows the statement answers.
    template <class... Values>
    [[nodiscard]] Result<Rows> read(const Statement& statement, const Values&... values) {
        const std::array<Param, sizeof...(Values)> params{paramOf(values)...};
        return query(statement, params);
    }
    // The number of rows the statement changed.
    template <class... Values>
    [[nodiscard]] Result<std::int64_t> run(const Statement& statement, const Values&... values) {
        const std::array<Param, sizeof...(Values)> params{paramOf(values)...};
        return change(statement, params);
    }

protected:
    ~Transaction() = default;
    [[nodiscard]] virtual Result<Rows> query(const Statement& statement, std::span<const Param> params) = 0;
    [[nodiscard]] virtual Result<std::int64_t> change(const Statement& statement,
                                                      std::span<const Param> params) = 0;
};

// How a piece of work touches the store.
enum class Access {
    // Statements each on its own, outside a transaction, sent again over a connection found
    // broken: reads, or a write of one statement that may be sent twice.
    read,
    // Writes something new: held back by a store's cap.
    grow,
    // Writes a store's cap does not hold back, those that clear or count what is kept: a full
    // store still takes them.
    uncapped,
    // One statement on its own, never sent twice, even over a connection found broken.
    once,
};

// A database the store's logic runs over. `work` may run more than once (a conflict runs a
// transaction again from the start), so it must do nothing outside the database it cannot do twice.
class Database {
public:
    virtual ~Database() = default;
    [[nodiscard]] virtual Result<void> transact(Access access,
                                                const std::function<Result<void>(Transaction&)>& work) = 0;
};

// Passes a failed call's error on.
template <class T>
std::unexpected<StoreError> failed(const Result<T>& result) {
    return std::unexpected(result.error());
}

namespace detail {
template <class F>
using WorkValue = typename std::invoke_result_t<F&, Transaction&>::value_type;
} // namespace detail

// Runs `work` (Transaction& -> Result<T>) on the database as `access` says, and answers its value.
template <class F>
auto within(Database& database, Access access, F&& work) -> Result<detail::WorkValue<F>> {
    using T = detail::WorkValue<F>;
    if constexpr (std::is_void_v<T>) {
        return database.transact(access, work);
    } else {
        std::optional<T> answer;
        auto done = database.transact(access, [&](Transaction& transaction) -> Result<void> {
            auto outcome = work(transaction);
            if (!outcome) return std::unexpected(std::move(outcome.error()));
            answer = std::move(*outcome);
            return {};
        });
        if (!done) return std::unexpected(std::move(done.error()));
        return std::move(*answer);
    }
}

} // namespace kobble::service::store
