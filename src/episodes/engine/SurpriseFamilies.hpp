#pragma once

#include "content/household/PoliceCrew.hpp"
#include "episodes/engine/SurpriseDirectors.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::episodes {

// A family of surprises another part of the household's life brings: what it reads while it offers
// its candidates, the brain, the pets it casts from (in household order) and the catalog's weights.
// Each holds the brain, which must outlive it and not change while it is in use.
class SurpriseFamily {
protected:
    using Candidate = SurpriseDirector::Candidate;
    using Params = SurpriseDirector::Params;
    using Roles = SurpriseDirector::Roles;
    using Weight = SurpriseDirector::Weight;

    SurpriseFamily(const brain::Brain& brain, std::vector<brain::Pet> pets, Weight weight)
        : brain_(brain), pets_(std::move(pets)), weight_(std::move(weight)) {}

    const brain::Brain& brain_;
    std::vector<brain::Pet> pets_;
    Weight weight_;
};

// Chats between two pets, trios' sellouts, gossip, capers, peace talks and play, and crews forming
// and living; cast from the free pets out.
class SocialSurprises : SurpriseFamily {
public:
    SocialSurprises(const brain::Brain& brain, Weight weight);
    std::vector<Candidate> candidates() const;
    // The topic, gift and crew a spoken surprise talks of, and its cast's names.
    static void addParams(Params& params, const std::string& type, const Roles& roles, brain::Brain& brain);

private:
    void chatPairs(std::vector<Candidate>& out) const;
    // Three pets or more.
    void trios(std::vector<Candidate>& out) const;
    void crewForming(std::vector<Candidate>& out) const;
    void crewLife(std::vector<Candidate>& out) const;
};

// The giggles, among the free pets out who keep each other company.
class GiggleSurprise : SurpriseFamily {
public:
    GiggleSurprise(const brain::Brain& brain, Weight weight);
    // `forced`: asked for a surprise now, so company is not needed when nobody keeps any.
    std::optional<Candidate> candidate(bool forced) const;

private:
    std::vector<std::pair<Roles, double>> casts(bool requiringCompany) const;
};

// A pet asking another for a loan, with the five endings it may have.
class BorrowSurprises : SurpriseFamily {
public:
    BorrowSurprises(const brain::Brain& brain, Weight weight);
    std::vector<Candidate> candidates() const;
    // The item lent, its state and the hours it is out.
    static void addParams(Params& params, const std::string& type, const Roles& roles, brain::Brain& brain);
};

// A pet calling the police on another, by the verdict the call comes to, or fussing.
class CaseSurprises : SurpriseFamily {
public:
    CaseSurprises(const brain::Brain& brain, Weight weight);
    std::vector<Candidate> candidates() const;
    // The case, its crew (who join the roles) and its sentence; `forcing` sends that vehicle.
    static void addParams(Params& params, const std::string& type, Roles& roles, brain::Brain& brain,
                          std::optional<content::PoliceVehicle> forcing);
};

// The phones' scenes among the pets with phones, then the tax office's.
class PhoneSurprises : SurpriseFamily {
public:
    PhoneSurprises(const brain::Brain& brain, Weight weight);
    std::vector<Candidate> candidates() const;

private:
    void pairs(std::vector<Candidate>& out) const;
    void wrongChats(std::vector<Candidate>& out) const;
    void dueScene(std::vector<Candidate>& out, const std::string& type, const std::optional<core::Uuid>& due,
                  bool byAffection) const;
};

// Confessions, audits and tips at the tax office, among the pets with phones.
class TaxSurprises : SurpriseFamily {
public:
    TaxSurprises(const brain::Brain& brain, Weight weight);
    std::vector<Candidate> candidates() const;
    // The thing the taxpayer is taxed on and the crumbs it costs.
    static void addParams(Params& params, const std::string& type, const Roles& roles, brain::Brain& brain);
};

// The street interview and the ambush, among the free pets out.
class NewsSurprises : SurpriseFamily {
public:
    NewsSurprises(const brain::Brain& brain, Weight weight);
    // `forced`: asked for a surprise now, so the reporter talks even to a pet it avoids.
    std::vector<Candidate> candidates(bool forced) const;
    // The interview's topic and its questions and answers with the cast's names.
    static void addParams(Params& params, const std::string& type, const Roles& roles, brain::Brain& brain);

private:
    std::vector<std::pair<Roles, double>> interviews(bool ambush, bool forced) const;
};

} // namespace kobble::episodes
