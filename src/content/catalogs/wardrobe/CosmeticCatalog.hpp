#pragma once

#include "content/catalogs/wardrobe/CosmeticDefinition.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// The pieces of one day job, worn as a set.
struct JobOutfit {
    std::string name;                       // the job as its pieces write it
    std::vector<CosmeticDefinition> pieces; // in file order

    bool operator==(const JobOutfit&) const = default;

    // The ids of the pieces, in order: what putting on the whole set wears.
    std::vector<std::string> ids() const;
};

// "cosmetics.json".
struct CosmeticCatalog {
    std::int64_t version = 0;
    std::vector<CosmeticDefinition> cosmetics;

    bool operator==(const CosmeticCatalog&) const;

    template <class Self = CosmeticCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("cosmetics", &Self::cosmetics));
    }

    // Reads the whole file strictly: a missing, null or mistyped required key, or a slot outside
    // its list, fails it all. Designs are not checked here (see designIssues).
    [[nodiscard]] static std::expected<CosmeticCatalog, core::DecodeError> decode(std::string_view json);

    // The first cosmetic in file order with exactly this id; null when there is none.
    const CosmeticDefinition* cosmetic(std::string_view id) const;
    // The first cosmetic in file order whose name equals this one once both are lower-cased:
    // check-in items are kept as names whose case may differ.
    const CosmeticDefinition* cosmeticNamed(std::string_view name) const;
    // One outfit per distinct job text (compared exactly), in order of each job's first piece.
    std::vector<JobOutfit> jobs() const;
    // The cosmetics without a job, in file order.
    std::vector<CosmeticDefinition> ordinary() const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::CosmeticCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::CosmeticCatalog);
