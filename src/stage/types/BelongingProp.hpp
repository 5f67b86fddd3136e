#pragma once

#include "content/catalogs/wardrobe/BelongingCatalog.hpp"
#include "content/household/Belonging.hpp"

#include <string>

namespace kobble::stage {

// A borrowed belonging as its borrower carries, rides or pulls it on the desktop.
struct BelongingProp {
    std::string item; // the belonging catalogue's id
    std::string prop;
    content::BelongingDefinition::How how = content::BelongingDefinition::How::carried;
    std::string color;
    std::string color2;
    content::BelongingCondition condition = content::BelongingCondition::fine;
    bool nitro = false;

    bool operator==(const BelongingProp&) const = default;
};

} // namespace kobble::stage
