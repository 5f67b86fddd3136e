// One content catalog file: its name on the first line ("helpers.json", "lines/x.json"), then its
// bytes, read as the content folder's loader reads them (translated, then decoded).

#include "FuzzCheck.hpp"

#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/lines/LineFile.hpp"
#include "content/text/TranslationPass.hpp"
#include "content/text/Translations.hpp"

#include <string>

namespace {

using namespace kobble::content;

// Gives every catalog type the same plain function signature, so that one table can point at them
// all. The result is dropped: a refused text is as good an outcome as an accepted one.
template <class Catalog>
void decodeAs(std::string_view text) {
    (void)Catalog::decode(text);
}

struct CatalogFile {
    std::string_view name;
    void (*decode)(std::string_view);
};

// Names are matched whole and each appears once. Line files are missing here because they are
// recognised by their folder prefix instead.
constexpr CatalogFile kFiles[] = {
    {"helpers.json", &decodeAs<HelperCatalog>},       {"species.json", &decodeAs<SpeciesCatalog>},
    {"traits.json", &decodeAs<TraitCatalog>},         {"zida.json", &decodeAs<DefaultZidaCatalog>},
    {"events.json", &decodeAs<EventCatalog>},         {"beats.json", &decodeAs<BeatCatalog>},
    {"surprises.json", &decodeAs<SurpriseCatalog>},   {"strays.json", &decodeAs<StrayCatalog>},
    {"cosmetics.json", &decodeAs<CosmeticCatalog>},   {"facts.json", &decodeAs<FactCatalog>},
    {"alerts.json", &decodeAs<AlertStyleCatalog>},    {"motions.json", &decodeAs<MotionCatalog>},
    {"celebrations.json", &decodeAs<CelebrationCatalog>}, {"shows.json", &decodeAs<ShowCatalog>},
    {"belongings.json", &decodeAs<BelongingCatalog>}, {"cases.json", &decodeAs<CaseCatalog>},
    {"deliveries.json", &decodeAs<DeliveryCatalog>},  {"services.json", &decodeAs<ServiceCatalog>},
};

// A small table, so the translation pass has texts to replace.
const Translations& french() {
    // "Momo" maps to itself, so the pass also meets an entry whose replacement equals the
    // original.
    static const Translations table{"fr", {{"Hello", "Bonjour"}, {"Momo", "Momo"}, {"a friend", "un ami"}}, {"zut"}};
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, bytes] = kobble::fuzz::splitFirstLine(kobble::fuzz::textOf(data, size));
    // Translation runs before the name is matched, so a name no decoder knows still exercises the
    // pass.
    const std::string translated = TranslationPass::translateFile(name, std::string(bytes), french(), nullptr);
    // Any name under the folder counts, so "lines/x.json" and a bare "lines/" both decode as a
    // LineFile and never reach the table.
    if (name.starts_with("lines/")) {
        decodeAs<LineFile>(translated);
        return 0;
    }
    for (const CatalogFile& file : kFiles) {
        if (file.name == name) file.decode(translated);
    }
    return 0;
}
