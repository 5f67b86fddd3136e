#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The pets' phones, feed, gossip and fame: operations on the brain's state.
namespace kobble::brain {
struct SurpriseInstance;
}

namespace kobble::brain::phones {

BrainEvents gossip(Brain& brain, const core::Uuid& teller, const core::Uuid& listener,
                   const std::optional<core::Uuid>& about);
bool canGossip(const Brain& brain, const core::Uuid& teller, const core::Uuid& listener,
               const std::optional<core::Uuid>& about);
// A post by the author (or one picked) at the moment (or now).
BrainEvents postSomething(Brain& brain, const std::optional<core::Uuid>& author,
                          const std::optional<core::Date>& at);

// Story effects and surprises that reach the phones.
BrainEvents applyPhone(Brain& brain, const std::vector<std::string>& phone,
                       const std::map<std::string, core::Uuid>& roles);
BrainEvents applyTax(Brain& brain, const std::vector<std::string>& tax, const std::map<std::string, core::Uuid>& roles,
                     const std::map<std::string, std::string>& params);
void noteInterview(Brain& brain, const SurpriseInstance& surprise);

// The posts the pets would have made from `from` to `to`, made now (after a focus run).
BrainEvents catchUpFeed(Brain& brain, core::Date from, core::Date to);

// Steps of the brain's social step (`socialTick`) and night (`dayTick`).
BrainEvents phoneTick(Brain& brain);
BrainEvents tidyPhones(Brain& brain);
void tidyRumors(Brain& brain);

} // namespace kobble::brain::phones
