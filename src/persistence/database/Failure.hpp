#pragma once

#include "core/codec/DecodeError.hpp"
#include "persistence/database/StoreError.hpp"

#include <SQLiteCpp/Exception.h>

#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

// Inside the module, store code throws and each public operation turns what it caught into a
// StoreError at its edge, so no exception leaves the module.
namespace kobble::persistence::detail {

// A JSON text that does not encode or decode.
struct JsonFailure {
    core::DecodeError error;
};

// A column that is missing, NULL where a value is required, or of another kind. What it means
// depends on the operation: see guarded().
struct ColumnFailure {
    std::string column;
};

// A failure that already is a StoreError, thrown through a transaction to roll it back.
struct StoreFailure {
    StoreError error;
};

template <class T>
T orThrow(std::expected<T, core::DecodeError> value) {
    if (!value) throw JsonFailure{std::move(value.error())};
    return *std::move(value);
}

inline DatabaseError databaseError(const SQLite::Exception& e) {
    return DatabaseError{e.getErrorCode(), e.getExtendedErrorCode(), e.what()};
}

// Runs `work`; a column that does not read becomes invalidData(`columnReason`).
template <class F>
[[nodiscard]] auto guarded(std::string_view columnReason, F&& work) -> Result<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    try {
        if constexpr (std::is_void_v<R>) {
            std::forward<F>(work)();
            return {};
        } else {
            return std::forward<F>(work)();
        }
    } catch (StoreFailure& e) {
        return std::unexpected(std::move(e.error));
    } catch (const PersistenceError& e) {
        return std::unexpected(StoreError(e));
    } catch (const SQLite::Exception& e) {
        return std::unexpected(StoreError(databaseError(e)));
    } catch (JsonFailure& e) {
        return std::unexpected(StoreError(std::move(e.error)));
    } catch (const ColumnFailure&) {
        return std::unexpected(StoreError(PersistenceError::invalidData(std::string(columnReason))));
    } catch (const std::system_error& e) {
        return std::unexpected(StoreError(e.code()));
    }
}

// What a store read reports for a row the schema forbids.
inline constexpr std::string_view kSavedRecords = "saved records";

} // namespace kobble::persistence::detail
