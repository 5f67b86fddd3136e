/*
 * Merges a pack into a copy of the bundle, so the bundle itself stays as it was whether the pack
 * passes or fails. applying() translates the pack's texts, using the caller's translations joined
 * with the pack's own table, then folds each section into its catalog. checked() runs that merge
 * in English, validates the result and refuses the pack if it brings an issue not already known.
 * check() takes the bundle's own issues as the known ones and keeps only the verdict.
 */
#include "content/bundle/ContentBundle.hpp"
#include "content/validator/ContentValidator.hpp"
#include "content/text/TextMeasure.hpp"
#include "content/text/TranslationPass.hpp"
#include "content/text/Translations.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>

namespace kobble::content {

namespace {

using PackError = ContentPack::PackError;

PackError brokenRule(std::string text) {
    return PackError{PackError::Rules{{std::move(text)}}};
}

// The pack's translation skip set: the content's untranslated keys and the names, tags and
// choreography words that packs carry as identifiers.
const TranslationPass::KeySet& packSkipKeys() {
    // Built on the first call and shared afterwards. It starts as a copy, so the common
    // untranslated set does not gain these words.
    static const TranslationPass::KeySet keys = [] {
        TranslationPass::KeySet all = TranslationPass::untranslated();
        all.insert({"name",   "places",    "tag",    "needs", "team", "do",    "pose",  "prop",
                    "at",     "sound",     "effect", "ease",  "use",  "kind",  "names", "party",
                    "rivals", "formation", "beat",   "wear",  "move", "finale"});
        return all;
    }();
    return keys;
}

// The translations extended by the pack's own table for their language (the full code's table,
// else the base language's). Entries the translations already have stay theirs.
Translations withOwn(const ContentPack& pack, Translations translations) {
    if (!pack.contents.l10n) return translations;
    const auto& tables = *pack.contents.l10n;
    auto table = tables.find(translations.language);
    if (table == tables.end()) {
        // "pt-BR" falls back to "pt". Without a hyphen find() gives npos, substr() returns the
        // whole code, and the second lookup misses like the first.
        const std::string base = translations.language.substr(0, translations.language.find('-'));
        table = tables.find(base);
    }
    if (table == tables.end()) return translations;
    for (const auto& [english, translated] : table->second)
        translations.strings.emplace(english, translated);
    return translations;
}

// The contents with their texts translated; lines take the pets' table when there is one. Any
// failure on the way leaves the contents as read.
ContentPack::Contents translated(const ContentPack::Contents& contents, const Translations& translations,
                                 const Translations* petTranslations) {
    const bool hasTexts =
        !translations.strings.empty() || (petTranslations != nullptr && !petTranslations->strings.empty());
    if (!hasTexts) return contents;

    const auto& skip = packSkipKeys();
    // Translation runs over the encoded JSON, not the structs, which is why fields are skipped by
    // key. A coat's kind must come through unchanged, because applying() looks it up as an id.
    const auto tree = core::encodeValue<ContentPack::Contents, core::Json>(contents);
    auto out = TranslationPass::translate(tree, translations, skip, std::nullopt);
    if (!out) return contents;
    if (petTranslations != nullptr) {
        // Starts from the untranslated tree: the first pass may already have changed the lines in
        // `out`, and the pets' table is keyed by English text. The result replaces those lines
        // whole.
        if (const auto lines = tree.find("lines"); lines != tree.end()) {
            auto translatedLines = TranslationPass::translate(*lines, *petTranslations, skip, "lines");
            if (!translatedLines) return contents;
            (*out)["lines"] = std::move(*translatedLines);
        }
    }
    auto read = core::decode<ContentPack::Contents>(*out);
    return read ? std::move(*read) : contents;
}

// Merges the pack's entries into the bundle's list by id: the first entry with the same id is
// replaced where it stands, a new id is appended.
template <class Entry>
void upsert(std::vector<Entry>& list, const std::optional<std::vector<Entry>>& incoming) {
    if (!incoming) return;
    // Each lookup sees what this loop has already added, so the later of two entries with one id
    // wins: [a, b] with incoming b2, c1, c2 (both c's sharing an id) becomes [a, b2, c2].
    for (const auto& entry : *incoming) {
        const auto same = std::ranges::find(list, entry.id, &Entry::id);
        if (same != list.end()) {
            *same = entry;
        } else {
            list.push_back(entry);
        }
    }
}

} // namespace

std::expected<ContentBundle, PackError> ContentBundle::applying(const ContentPack& pack,
                                                                const Translations& translations,
                                                                const Translations* petTranslations) const {
    const Translations ownTranslations = withOwn(pack, translations);
    std::optional<Translations> ownPetTranslations;
    if (petTranslations != nullptr) ownPetTranslations = withOwn(pack, *petTranslations);
    const auto contents =
        translated(pack.contents, ownTranslations, ownPetTranslations ? &*ownPetTranslations : nullptr);

    ContentBundle merged = *this;

    // A missing kind is reported before any colour is looked at.
    const auto coats = contents.coats.value_or(std::vector<ContentPack::Coat>{});
    for (const auto& coat : coats) {
        const auto kind = std::ranges::find(merged.species.kinds, coat.kind, &KindDefinition::id);
        if (kind == merged.species.kinds.end())
            return std::unexpected(brokenRule("coat " + coat.id + ": unknown kind " + coat.kind));
        // A coat the kind already has is kept, not replaced, and not counted again. A second pack
        // coat with the same id is passed over too, as the first is in the list by then.
        if (std::ranges::find(kind->coats, coat.id, &CoatDefinition::id) != kind->coats.end()) continue;
        kind->coats.push_back({coat.id, coat.name, coat.fur});
        // Both counts follow the coats really added: from regular 10 and total 12, three pack
        // coats of which one is already held give 12 and 14.
        ++merged.species.collection.regular;
        ++merged.species.collection.total;
    }

    upsert(merged.zida.zida, contents.zida);
    upsert(merged.cosmetics.cosmetics, contents.cosmetics);
    upsert(merged.facts.topics, contents.facts);
    upsert(merged.motions.motions, contents.motions);
    upsert(merged.alerts.styles, contents.alerts);
    upsert(merged.shows.shows, contents.shows);
    // upsert() needs a list to write into, so one is made even when the pack has no parties.
    if (!merged.celebrations.parties) merged.celebrations.parties.emplace();
    upsert(*merged.celebrations.parties, contents.parties);

    if (contents.lines) {
        for (const auto& [key, entries] : *contents.lines) {
            // A new key starts an empty pool. Entries are appended with no check for repeats, so
            // applying a pack to its own result adds its lines twice.
            auto& pool = merged.lines.pools[key];
            pool.insert(pool.end(), entries.begin(), entries.end());
        }
    }

    if (contents.celebrations) {
        auto& teams = merged.celebrations.teams;
        for (const auto& team : *contents.celebrations) {
            // Unlike upsert(), a replaced team moves to the end of the list. Erasing first leaves
            // one entry for the team even if the pack names it twice.
            std::erase_if(teams,
                          [&](const CelebrationCatalog::Team& held) { return held.team == team.team; });
            teams.push_back(team);
        }
    }

    // A helper that a pack style lists belongs to that style alone.
    if (contents.alerts) {
        // Works on the merged list, where the pack's styles already stand. The claimant's own
        // style is skipped by id, or it would lose its helpers.
        for (const auto& claimant : *contents.alerts) {
            for (auto& style : merged.alerts.styles) {
                if (style.id == claimant.id) continue;
                std::erase_if(style.helpers, [&](const std::string& helper) {
                    return std::ranges::find(claimant.helpers, helper) != claimant.helpers.end();
                });
            }
        }
    }

    // Coats passed over above are tested too.
    for (const auto& coat : coats) {
        if (!isHexColour(coat.fur))
            return std::unexpected(brokenRule("coat " + coat.id + ": fur " + coat.fur));
    }
    return merged;
}

ContentBundle::IssueTexts ContentBundle::issueTexts() const {
    IssueTexts texts;
    for (const auto& issue : ContentValidator::validate(*this)) texts.insert(issue.description());
    return texts;
}

// Known and new issues are told apart by their text alone: with A known and A and B found after
// the merge, the pack is refused for B only. On success the returned issue set covers the merged
// bundle, known issues included.
std::expected<ContentBundle::Checked, PackError> ContentBundle::checked(const ContentPack& pack,
                                                                        const IssueTexts& known) const {
    auto merged = applying(pack, Translations::english(), nullptr);
    if (!merged) return std::unexpected(merged.error());
    IssueTexts issues;
    std::vector<std::string> fresh; // in the validator's order
    for (const auto& issue : ContentValidator::validate(*merged)) {
        auto text = issue.description();
        if (!known.contains(text)) fresh.push_back(text);
        issues.insert(std::move(text));
    }
    if (!fresh.empty()) return std::unexpected(PackError{PackError::Rules{std::move(fresh)}});
    return Checked{std::move(*merged), std::move(issues)};
}

// Validates this bundle on each call to get the known issues, then the merged one if the pack
// applies.
std::expected<void, PackError> ContentBundle::check(const ContentPack& pack) const {
    auto passed = checked(pack, issueTexts());
    if (!passed) return std::unexpected(std::move(passed.error()));
    return {};
}

} // namespace kobble::content
