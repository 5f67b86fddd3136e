#include "brain/household/Household.hpp"

#include <algorithm>

namespace kobble::brain {
namespace {

template <class Keep>
std::vector<Pet> petsWhere(const std::vector<Pet>& zida, Keep keep) {
    std::vector<Pet> out;
    std::copy_if(zida.begin(), zida.end(), std::back_inserter(out), keep);
    return out;
}

} // namespace

KOBBLE_OUTLINED_DEFINE(Household);
bool Household::operator==(const Household&) const = default;

Household Household::make(core::Uuid id, core::Date created) {
    Household household;
    household.id = id;
    household.created = created;
    return household;
}

const Pet* Household::pet(const core::Uuid& petID) const {
    const auto i = index(petID);
    return i ? &zida[*i] : nullptr;
}

std::optional<std::size_t> Household::index(const core::Uuid& petID) const {
    const auto it = std::find_if(zida.begin(), zida.end(), [&](const Pet& p) { return p.id == petID; });
    if (it == zida.end()) return std::nullopt;
    return static_cast<std::size_t>(it - zida.begin());
}

const Relationship* Household::relationship(const core::Uuid& from, const core::Uuid& to) const {
    const auto it = std::find_if(relationships.begin(), relationships.end(),
                                 [&](const Relationship& r) { return r.from == from && r.to == to; });
    return it == relationships.end() ? nullptr : &*it;
}

double Household::affinity(const core::Uuid& from, const core::Uuid& to) const {
    const Relationship* r = relationship(from, to);
    return r ? r->affinity : 0.0;
}

std::vector<Pet> Household::outZida() const {
    return petsWhere(zida, [](const Pet& p) { return p.status.is<petstatus::Out>(); });
}

std::vector<Pet> Household::presentZida() const {
    return petsWhere(zida, [](const Pet& p) { return !p.status.isAway(); });
}

std::vector<Pet> Household::countedZida() const {
    return petsWhere(zida, [](const Pet& p) { return !p.status.is<petstatus::Vacation>(); });
}

const Pet* Household::petInBox() const {
    const auto it = std::find_if(zida.begin(), zida.end(), [](const Pet& p) { return p.status.isInBox(); });
    return it == zida.end() ? nullptr : &*it;
}

PetNames Household::names() const {
    PetNames out;
    for (const Pet& p : zida) out.emplace(p.id, p.name);
    return out;
}

bool Household::hasRoom() const { return countedZida().size() < static_cast<std::size_t>(petLimit); }

const DayActivity* Household::activityFor(int day) const {
    const auto it = std::find_if(activity.begin(), activity.end(), [&](const DayActivity& a) { return a.day == day; });
    return it == activity.end() ? nullptr : &*it;
}

} // namespace kobble::brain
