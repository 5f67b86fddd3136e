/*
 * Decodes the kinds, coats, rare pets and relations, and answers lookups over them by linear
 * search. Rare pets live in a list apart from the kinds' coats, so coat lookups search both. A
 * relation is stored once per pair and turned into an instinct for whichever side asks.
 */
#include "content/catalogs/pets/SpeciesCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(SpeciesCatalog);
bool SpeciesCatalog::operator==(const SpeciesCatalog&) const = default;
namespace {

KindInstinct forward(const KindRelation& r) {
    return {r.start, r.volatility, r.chase.value_or(false)};
}

// Seen from `b`: its own start when given, and it never chases.
KindInstinct reverse(const KindRelation& r) {
    return {r.startBA.value_or(r.start), r.volatility, false};
}

} // namespace

std::expected<SpeciesCatalog, core::DecodeError> SpeciesCatalog::decode(std::string_view jsonText) {
    return core::decodeText<SpeciesCatalog>(jsonText);
}

const KindDefinition* SpeciesCatalog::kind(std::string_view id) const {
    return firstWithID(kinds, id);
}

std::optional<CoatDefinition> SpeciesCatalog::coat(std::string_view id) const {
    for (const auto& k : kinds) {
        if (const auto* c = firstWithID(k.coats, id)) return *c;
    }
    // A rare pet holds no CoatDefinition, so one is built here, which is why coat() returns a
    // value and not a pointer.
    if (const auto* r = firstWithID(rare, id)) return CoatDefinition{r->id, r->name, r->fur};
    return std::nullopt;
}

std::optional<std::string> SpeciesCatalog::kindID(std::string_view coatID) const {
    // The opposite order to coat(): for an id used by both a rare pet and a regular coat, this
    // gives the rare pet's kind while coat() gives the regular coat.
    if (const auto* r = firstWithID(rare, coatID)) return r->kind;
    for (const auto& k : kinds) {
        if (firstWithID(k.coats, coatID) != nullptr) return k.id;
    }
    return std::nullopt;
}

std::optional<KindInstinct> SpeciesCatalog::relation(std::string_view from, std::string_view to) const {
    if (!relations) return std::nullopt;
    // Separate passes make an exact pair win over a wildcard wherever they stand in the file. For
    // a = cat, b = dog, start 10, startBA -5, chase true, cat towards dog gives 10 and chases; dog
    // towards cat gives -5 and does not.
    for (const auto& r : *relations) {
        if (r.a == from && r.b == to) return forward(r);
    }
    for (const auto& r : *relations) {
        if (r.a == to && r.b == from) return reverse(r);
    }
    for (const auto& r : *relations) {
        if (r.a == from && r.b == KindRelation::anyKind) return forward(r);
    }
    for (const auto& r : *relations) {
        if (r.a == to && r.b == KindRelation::anyKind) return reverse(r);
    }
    return std::nullopt;
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::CoatDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::KindDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::RareDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::CollectionTotals);
KOBBLE_CODEC_DEFINE(kobble::content::KindRelation);
KOBBLE_CODEC_DEFINE(kobble::content::SpeciesCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::SpeciesCatalog);
