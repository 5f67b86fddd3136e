// Not built yet: the household's adoptions (a pet's arrival, its welcome and the adopt screen
// after the last farewell) are not in this build. The adopt window's requests do nothing and make
// no events; the arrival's own work fills this file.
#include "ui/pets/AdoptionRequests.hpp"

namespace kobble::ui::adoption {

void adoptTemplate(const content::DefaultPetDefinition& /*pet*/) {}

void adopt(core::Kind /*kind*/, const std::string& /*coat*/, const std::string& /*name*/) {}

} // namespace kobble::ui::adoption
