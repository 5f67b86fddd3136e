#include "content/validator/ContentValidatorSteps.hpp"

#include "content/catalogs/wardrobe/BelongingCatalog.hpp"
#include "core/text/NumberText.hpp"

#include <fmt/format.h>

namespace kobble::content {

void sizeWalkIssues(ContentValidator::Issues& issues, std::string_view file, std::string_view location,
                    const PropSizes& sizes, double low, double high) {
    using core::numberText;
    double previous = 0;
    for (const auto& [size, height] : BelongingCatalog::petHeights) {
        const double points = sizes.points(size).value_or(0);
        // Written as negations so that a NaN fails both checks.
        if (!(points > previous)) {
            issues.push_back(
                {std::string(file), std::string(location),
                 fmt::format("sizes must grow from small to large ({} is {})", size, numberText(points))});
        }
        if (!(points >= low * height && points <= high * height)) {
            issues.push_back(
                {std::string(file), std::string(location),
                 fmt::format("{} size {} outside {} to {} pet heights ({})", size, numberText(points),
                             numberText(low), numberText(high), numberText(height))});
        }
        // The next size is compared with this one even when it was out of range.
        previous = points;
    }
}

} // namespace kobble::content
