#pragma once

#include "service/store/Store.hpp"
#include "service/store/StoreTransaction.hpp"

#include <memory>

namespace kobble::service::store {

// What every store keeps in its database, written once over the database's transactions: SQLite
// and PostgreSQL each stand behind it (SqliteStore, PostgresStore), adding what they keep their own
// way (a request's nonce, the limits' buckets, the live links).
class SqlStore : public Store {
public:
    Result<std::string> registerHousehold(const HouseholdRow& household) final;
    Result<std::optional<HouseholdRow>> household(std::string_view id) final;
    Result<bool> updateProfile(std::string_view id, std::string_view displayName,
                               std::string_view summary) final;
    Result<bool> deleteHousehold(std::string_view id) final;

protected:
    explicit SqlStore(std::unique_ptr<Database> database) : database_(std::move(database)) {}

    [[nodiscard]] Database& database() { return *database_; }

private:
    std::unique_ptr<Database> database_;
};

} // namespace kobble::service::store
