#include "brain/justice/Justice.hpp"
#include "brain/phones/Phones.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/SurpriseCasting.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

#include <algorithm>
#include <array>

namespace kobble::episodes {

using namespace casting;
using brain::TaxOutcome;

namespace {

constexpr std::string_view kConfessionWitness[]{"judgy", "proud"};
constexpr std::string_view kAuditWitness[]{"judgy", "proud", "competitive"};
constexpr double kAuditShare = 0.5;
constexpr std::array kAuditOutcomes{TaxOutcome::clear, TaxOutcome::owes, TaxOutcome::warning};
constexpr std::array kTipOutcomes{TaxOutcome::owes, TaxOutcome::clear, TaxOutcome::backfired};

double odd(const std::map<TaxOutcome, double>& odds, TaxOutcome outcome) {
    const auto found = odds.find(outcome);
    return found == odds.end() ? 0 : found->second;
}

std::string outcomeType(std::string_view kind, TaxOutcome outcome) {
    return std::string(kind) + std::string(core::enumId(outcome));
}

} // namespace

TaxSurprises::TaxSurprises(const brain::Brain& brain, Weight weight)
    : SurpriseFamily(brain, brain::phones::phoneZida(brain), std::move(weight)) {}

std::vector<Candidate> TaxSurprises::candidates() const {
    if (pets_.size() < 2) return {};
    Casts confessions;
    std::array<Casts, kAuditOutcomes.size()> audits;
    std::array<Casts, kTipOutcomes.size()> tips;
    for (const brain::Pet& p : pets_) {
        const auto leads = brain::justice::taxLeads(brain_, p.id);
        if (!brain::justice::canVisitTaxOffice(brain_, p.id) || leads.empty()) continue;
        std::vector<brain::Pet> others;
        std::ranges::copy_if(pets_, std::back_inserter(others), [&](const brain::Pet& o) { return o.id != p.id; });
        if (std::ranges::any_of(leads, &brain::TaxLead::owns))
            for (const brain::Pet& o : others)
                confessions.emplace_back(Roles{{"a", p.id}, {"c", o.id}},
                                         brain::justice::confessing(p) * boost(o, kConfessionWitness, 1.3));
        const double evidence = std::ranges::max(leads, {}, &brain::TaxLead::evidence).evidence;
        const auto auditOdds = brain::justice::taxOdds(brain_, brain::TaxKind::audit, evidence, std::nullopt);
        for (const brain::Pet& o : others) {
            for (std::size_t i = 0; i < kAuditOutcomes.size(); ++i)
                audits[i].emplace_back(Roles{{"b", p.id}, {"c", o.id}}, odd(auditOdds, kAuditOutcomes[i]) * kAuditShare *
                                                                            boost(o, kAuditWitness, 1.4));
        }
        for (const brain::Pet& informant : pets_) {
            if (informant.id == p.id) continue;
            const double grudge = brain::justice::grudgeStrength(brain_, informant.id, p.id);
            if (grudge < casting::leadingGrudge) continue;
            const auto tipOdds = brain::justice::taxOdds(brain_, brain::TaxKind::tip, evidence, informant.id);
            for (const brain::Pet& o : others) {
                if (o.id == informant.id) continue;
                for (std::size_t i = 0; i < kTipOutcomes.size(); ++i)
                    tips[i].emplace_back(roles(informant, p, o), odd(tipOdds, kTipOutcomes[i]) * grudge);
            }
        }
    }
    std::vector<Candidate> out;
    offerByMean(out, "tax.confess.declared", std::move(confessions), weight_);
    for (std::size_t i = 0; i < kAuditOutcomes.size(); ++i)
        offerByMean(out, outcomeType("tax.audit.", kAuditOutcomes[i]), std::move(audits[i]), weight_);
    for (std::size_t i = 0; i < kTipOutcomes.size(); ++i)
        offerByMean(out, outcomeType("tax.tip.", kTipOutcomes[i]), std::move(tips[i]), weight_);
    return out;
}

void TaxSurprises::addParams(Params& params, const std::string& type, const Roles& roles, brain::Brain& brain) {
    if (!type.starts_with("tax.")) return;
    const bool confession = type.starts_with("tax.confess");
    const auto taxpayer = roles.find(confession ? "a" : "b");
    if (taxpayer == roles.end()) return;
    const auto leads = brain::justice::taxLeads(brain, taxpayer->second);
    if (leads.empty()) return;
    const auto owned = std::ranges::find_if(leads, &brain::TaxLead::owns);
    const brain::TaxLead& lead = confession && owned != leads.end() ? *owned : leads.front();
    params["thing"] = lead.topic;
    if (lead.belonging) params["belonging"] = lead.belonging->text();
    params["crumbs"] = std::to_string(brain.roll("tax.crumbs", [](core::PCG32& g) { return g.next32() % 3 + 1; }));
}

} // namespace kobble::episodes
