#include "persistence/database/PersistenceError.hpp"

#include "content/text/Localization.hpp"

namespace kobble::persistence {

std::string PersistenceError::description() const {
    switch (kind) {
    case Case::invalidData:
        return content::L("Your saved household could not be read. Restore a backup or import a household.");
    case Case::invalidBackup:
        return content::L("That backup does not contain a readable Kobble household. Nothing was replaced.");
    case Case::restoreFailed:
        return content::L("The household could not be restored. Your previous data was preserved.");
    }
    return {};
}

} // namespace kobble::persistence
