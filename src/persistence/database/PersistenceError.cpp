/*
 * Maps each kind of persistence error to its localized sentence for the user. The reason is left
 * out here; StoreError::describe adds it for logs.
 */
#include "persistence/database/PersistenceError.hpp"

#include "content/text/Localization.hpp"

namespace kobble::persistence {

std::string PersistenceError::description() const {
    // There is no default label, so a compiler that checks enum switches can point out a new case
    // without a sentence.
    switch (kind) {
    case Case::invalidData:
        return content::L("Your saved household could not be read. Restore a backup or import a household.");
    case Case::invalidBackup:
        return content::L("That backup does not contain a readable Kobble household. Nothing was replaced.");
    case Case::restoreFailed:
        return content::L("The household could not be restored. Your previous data was preserved.");
    case Case::emptyFile:
        return content::L("Your saved household file is empty: nothing of your household is left in it. Restore a "
                          "backup or import an export to get it back.");
    case Case::newerVersion:
        return content::L("Your saved household was saved by a newer version of Kobble. Update Kobble to open it; "
                          "this version leaves it as it is.");
    }
    // Reached only when kind holds a value outside the enumeration.
    return {};
}

} // namespace kobble::persistence
