#include "service/store/SqlStore.hpp"
#include "service/store/StoreSql.hpp"

namespace kobble::service::store {

Result<std::string> SqlStore::registerHousehold(const HouseholdRow& h) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<std::string> {
        auto inserted = t.run(sql::kRegisterHousehold, h.id, h.publicKey, h.displayName, h.summary,
                              h.acceptsDeliveries, h.version, h.helpersOnly);
        if (!inserted) return failed(inserted);
        if (*inserted == 1) return h.id;
        if (!h.helpersOnly) {
            if (auto joined = t.run(sql::kJoinFriends, h.displayName, h.summary, h.publicKey, h.acceptsDeliveries);
                !joined)
                return failed(joined);
        }
        // The key's household, made by this or another process.
        auto holder = t.read(sql::kSelectHouseholdByKey, h.publicKey);
        if (!holder) return failed(holder);
        return holder->text(0, 0);
    });
}

Result<std::optional<HouseholdRow>> SqlStore::household(std::string_view id) {
    return within(database(), Access::read, [&](Transaction& t) -> Result<std::optional<HouseholdRow>> {
        auto row = t.read(sql::kSelectHousehold, id);
        if (!row) return failed(row);
        if (row->empty()) return std::nullopt;
        return HouseholdRow{.id = row->text(0, 0),
                            .publicKey = row->text(0, 1),
                            .displayName = row->text(0, 2),
                            .summary = row->text(0, 3),
                            .acceptsDeliveries = row->boolean(0, 4),
                            .version = row->integer(0, 5),
                            .helpersOnly = row->boolean(0, 6)};
    });
}

Result<bool> SqlStore::updateProfile(std::string_view id, std::string_view displayName,
                                     std::string_view summary) {
    return within(database(), Access::grow, [&](Transaction& t) -> Result<bool> {
        auto updated = t.run(sql::kUpdateProfile, displayName, summary, id);
        if (!updated) return failed(updated);
        if (*updated == 0) return false;
        if (auto bumped = t.run(sql::kBumpWithFriends, id); !bumped) return failed(bumped);
        return true;
    });
}

Result<bool> SqlStore::deleteHousehold(std::string_view id) {
    return within(database(), Access::uncapped, [&](Transaction& t) -> Result<bool> {
        if (auto bumped = t.run(sql::kBumpWithFriends, id); !bumped) return failed(bumped);
        auto deleted = t.run(sql::kDeleteHousehold, id);
        if (!deleted) return failed(deleted);
        if (*deleted == 0) return false;
        for (const Statement& statement : sql::kDeleteWithHousehold) {
            if (auto done = t.run(statement, id); !done) return failed(done);
        }
        return true;
    });
}

} // namespace kobble::service::store
