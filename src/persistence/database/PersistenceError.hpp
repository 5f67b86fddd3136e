#pragma once

#include <string>

namespace kobble::persistence {

// The one error of the persistence layer that reaches the user: stored contents that are
// unreadable or incoherent, a backup without a usable household, a household file that is empty
// or was written by a newer Kobble. `reason` names what failed, for diagnosis only; the user sees
// the case's description.
struct [[nodiscard]] PersistenceError {
    enum class Case { invalidData, invalidBackup, restoreFailed, emptyFile, newerVersion };

    Case kind = Case::invalidData;
    std::string reason; // only for invalidData

    static PersistenceError invalidData(std::string reason) { return {Case::invalidData, std::move(reason)}; }
    static PersistenceError invalidBackup() { return {Case::invalidBackup, {}}; }
    static PersistenceError restoreFailed() { return {Case::restoreFailed, {}}; }
    static PersistenceError emptyFile() { return {Case::emptyFile, {}}; }
    static PersistenceError newerVersion() { return {Case::newerVersion, {}}; }

    // The sentence shown to the user, in the application's language.
    std::string description() const;

    bool operator==(const PersistenceError&) const = default;
};

} // namespace kobble::persistence
