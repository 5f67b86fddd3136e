#pragma once

#include "content/catalogs/FixedList.hpp"
#include "content/catalogs/story/PropSizes.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::content {

using NamedSizes = std::pair<std::string_view, PropSizes>;

// One kind of case pets can file, with its default topic and base evidence.
struct CaseTypeDefinition {
    std::string id; // one of CaseCatalog::typeIDs
    std::string topic;
    double evidence = 0;

    bool operator==(const CaseTypeDefinition&) const = default;

    template <class Self = CaseTypeDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("topic", &Self::topic),
                            core::field("evidence", &Self::evidence));
    }
};

// The time-out stool, the sign and the court bench.
struct CaseProps {
    PropSizes stool;
    PropSizes sign;
    PropSizes bench;

    bool operator==(const CaseProps&) const = default;

    static PropSizes standardBench() { return {20, 27, 34}; }

    template <class Self = CaseProps>
    static constexpr auto fields() {
        return core::fields(core::field("stool", &Self::stool), core::field("sign", &Self::sign),
                            core::field("bench", &Self::bench, &Self::standardBench));
    }

    // ("stool", stool), ("sign", sign), ("bench", bench).
    std::array<NamedSizes, 3> all() const { return {{{"stool", stool}, {"sign", sign}, {"bench", bench}}}; }
};

// The widths of the three police vehicles; the names are the brain's vehicle ids.
struct VehicleSizes {
    PropSizes car;
    PropSizes truck;
    PropSizes chopper;

    bool operator==(const VehicleSizes&) const = default;

    template <class Self = VehicleSizes>
    static constexpr auto fields() {
        return core::fields(core::field("car", &Self::car),
                            core::field("truck", &Self::truck),
                            core::field("chopper", &Self::chopper));
    }

    // The sizes of "car", "truck" or "chopper"; none for any other name.
    std::optional<PropSizes> sizes(std::string_view vehicle) const;
    // ("car", car), ("truck", truck), ("chopper", chopper).
    std::array<NamedSizes, 3> all() const { return {{{"car", car}, {"truck", truck}, {"chopper", chopper}}}; }
};

// What a fuss case is about ("humming too loudly").
struct FussTopic {
    std::string id;
    std::string topic;

    bool operator==(const FussTopic&) const = default;

    template <class Self = FussTopic>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("topic", &Self::topic));
    }
};

// Who the police send: officer names and kinds, vehicle sizes, fuss topics and judge kinds.
struct PoliceCatalog {
    static constexpr int mostOfficers = 4;

    std::vector<std::string> names;
    std::vector<std::string> kinds;
    VehicleSizes vehicles;
    std::vector<FussTopic> fuss;
    std::vector<std::string> judgeKinds; // each also in `kinds`

    bool operator==(const PoliceCatalog&) const = default;

    // The catalog of a file without "police", and a new stage's catalog.
    static const PoliceCatalog& standard();
    // The values a missing "police" or "judgeKinds" key reads as.
    static PoliceCatalog standardCopy() { return standard(); }
    static std::vector<std::string> standardJudgeKinds() { return standard().judgeKinds; }

    template <class Self = PoliceCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("names", &Self::names), core::field("kinds", &Self::kinds),
                            core::field("vehicles", &Self::vehicles), core::field("fuss", &Self::fuss),
                            core::field("judgeKinds", &Self::judgeKinds, &Self::standardJudgeKinds));
    }
};

// "cases.json": the case kinds, the sentence sign texts, the case props and the police.
struct CaseCatalog {
    // The case kinds, as the brain's case kind ids.
    static constexpr FixedList typeIDs{"lateLoan", "damage",   "heist",   "prank",  "caper",
                                       "leak",     "subtweet", "catfish", "ruckus", "fuss"};
    // The brain's verdict ids.
    static constexpr FixedList verdicts{"dismissed", "warning", "timeOut", "settled", "backfired"};
    // The verdicts as scene ids spell them.
    static constexpr FixedList verdictWords{"dismissed", "warning", "timeout", "settled", "backfired"};

    // A new catalog is the one the content bundle holds until "cases.json" is read.
    int version = 1;
    std::string signText = "TIME OUT";                       // stool sentence
    std::string serviceSignText = standardServiceSignText(); // service sentence
    std::string homeSignText = standardHomeSignText();       // grounded sentence
    std::vector<CaseTypeDefinition> types{};
    CaseProps props{.stool = {22, 29, 36}, .sign = {44, 59, 74}, .bench = CaseProps::standardBench()};
    PoliceCatalog police = PoliceCatalog::standard();

    KOBBLE_OUTLINED(CaseCatalog);
    bool operator==(const CaseCatalog&) const;

    static std::string standardServiceSignText() { return "TIDYING UP"; }
    static std::string standardHomeSignText() { return "HOME TIME"; }

    template <class Self = CaseCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version), core::field("signText", &Self::signText),
                            core::field("serviceSignText", &Self::serviceSignText, &Self::standardServiceSignText),
                            core::field("homeSignText", &Self::homeSignText, &Self::standardHomeSignText),
                            core::field("types", &Self::types), core::field("props", &Self::props),
                            core::field("police", &Self::police, &PoliceCatalog::standardCopy));
    }

    // The ids of the surprise scenes the justice features play: a call and a sentence scene for
    // each verdict word and "court", then the report, the ruling and the fuss call.
    static std::vector<std::string> scenes();

    // Reads the whole file strictly: a missing required key or a wrong type fails it all.
    [[nodiscard]] static std::expected<CaseCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first case kind in file order with this id; null when there is none.
    const CaseTypeDefinition* type(std::string_view id) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::CaseTypeDefinition);
KOBBLE_CODEC(kobble::content::CaseProps);
KOBBLE_CODEC(kobble::content::VehicleSizes);
KOBBLE_CODEC(kobble::content::FussTopic);
KOBBLE_CODEC(kobble::content::PoliceCatalog);
KOBBLE_CODEC(kobble::content::CaseCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::CaseCatalog);
