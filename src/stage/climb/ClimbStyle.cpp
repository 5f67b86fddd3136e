/*
 * Looks up the fixed climbing figures of a kind; a kind without a row gets none.
 */
#include "stage/climb/ClimbStyle.hpp"

namespace kobble::stage {

std::optional<ClimbStyle> ClimbStyle::of(core::Kind kind) {
    using enum core::Kind;
    using D = Descent;
    // The figures fill the struct in the order its fields are declared, so moving a field there
    // shifts these rows. A cat of 100 points gains 55 per stride of 0.42 s.
    switch (kind) {
    case cat:
        return ClimbStyle{0.55, 0.42, 0.5, D::tailFirst, 1.3, 0.08, 1.4, true};
    case frog:
        return ClimbStyle{0.25, 0.45, 0.45, D::headFirst, 0.8, 0.05, 1.0, false};
    case raccoon:
        return ClimbStyle{0.32, 0.36, 0.6, D::headFirst, 0.4, 0.04, 0, false};
    case hamster:
        return ClimbStyle{0.22, 0.3, 0.55, D::tailFirst, 0, 0.25, 0.8, false};
    case fox:
        return ClimbStyle{0.5, 0.46, 0.5, D::tailFirst, 1.0, 0.12, 1.3, true};
    case panda:
        return ClimbStyle{0.4, 0.75, 0.45, D::tailFirst, 0, 0.05, 0.7, false};
    case mouse:
        return ClimbStyle{0.3, 0.2, 0.7, D::headFirst, 0.3, 0.03, 0, false};
    case parrot:
        return ClimbStyle{0.2, 0.55, 0.5, D::headFirst, 0, 0.03, 0, false};
    case hedgehog:
        return ClimbStyle{0.2, 0.45, 0.5, D::tailFirst, 0, 0.1, 0.6, false};
    default:
        return std::nullopt;
    }
}

} // namespace kobble::stage
