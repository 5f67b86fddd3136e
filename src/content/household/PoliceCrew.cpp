#include "content/household/PoliceCrew.hpp"

#include "content/text/Localization.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>

namespace kobble::content {

std::string label(PoliceVehicle vehicle) {
    switch (vehicle) {
    case PoliceVehicle::car: return L("Patrol car");
    case PoliceVehicle::truck: return L("Police truck");
    case PoliceVehicle::chopper: return L("Police helicopter");
    }
    return {};
}

std::string PoliceOfficer::title() const {
    const TextValues values{{"name", name}};
    switch (rank) {
    case OfficerRank::officer: return L("Officer {name}", values);
    case OfficerRank::pilot: return L("Pilot {name}", values);
    case OfficerRank::sergeant: return L("Sgt. {name}", values);
    case OfficerRank::judge: return L("Judge {name}", values);
    }
    return {};
}

std::vector<std::string> PoliceOfficer::traits() const {
    if (temper == OfficerTemper::strict) return {"judgy", "proud"};
    return {"peacemaker", "chill", "friendly"};
}

std::optional<PoliceOfficer> PoliceCrew::lead() const {
    if (officers.empty()) return std::nullopt;
    return officers.front();
}

std::vector<PoliceOfficer> PoliceCrew::everyone() const {
    std::vector<PoliceOfficer> all = officers;
    if (sergeant) all.push_back(*sergeant);
    if (judge) all.push_back(*judge);
    return all;
}

std::optional<PoliceOfficer> PoliceCrew::officer(const core::Uuid& id) const {
    const auto all = everyone();
    const auto it = std::ranges::find(all, id, &PoliceOfficer::id);
    if (it == all.end()) return std::nullopt;
    return *it;
}

std::map<std::string, core::Uuid> PoliceCrew::roles() const {
    static constexpr std::array<std::string_view, 3> letters{"c", "d", "e"};
    std::map<std::string, core::Uuid> result;
    for (std::size_t i = 0; i < officers.size() && i < letters.size(); ++i) {
        result.emplace(letters[i], officers[i].id);
    }
    if (sergeant) result.emplace("s", sergeant->id);
    if (judge) result.emplace("j", judge->id);
    return result;
}

std::string PoliceCrew::encoded() const { return core::encodeText(*this).value_or(std::string{}); }

std::optional<PoliceCrew> PoliceCrew::decoded(const std::optional<std::string_view>& text) {
    if (!text || text->size() > maxEncodedBytes) return std::nullopt;
    auto crew = core::decodeText<PoliceCrew>(*text);
    if (!crew || crew->officers.empty() || crew->officers.size() > maxOfficers) return std::nullopt;
    return std::move(*crew);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::PoliceOfficer);
KOBBLE_CODEC_DEFINE(kobble::content::PoliceCrew);
