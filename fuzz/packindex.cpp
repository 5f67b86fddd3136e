// The service's list of content packs, read as the pack sync reads it: a hostile list may be
// refused, never accepted beyond its size; what reads encodes again and reads back equal, and an
// entry whose id could name another file or path is one the sync passes over.

#include "FuzzCheck.hpp"

#include "content/packs/PackIndex.hpp"
#include "content/packs/PackStore.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kobble::content::PackIndex;
    const auto text = kobble::fuzz::textOf(data, size);
    const auto index = PackIndex::read(text);
    if (!index) return 0;
    kobble::fuzz::require(text.size() <= PackIndex::maximumBytes, "an index read is within its size");
    for (const auto& entry : index->packs) {
        if (!kobble::content::PackStore::validId(entry.id)) continue;
        kobble::fuzz::require(entry.id.find('/') == std::string::npos && entry.id != "." && entry.id != "..",
                              "an id the sync fetches names one file and one path");
    }
    const auto again = kobble::core::encodeText(*index);
    kobble::fuzz::require(again.has_value(), "an index read encodes again");
    const auto reread = PackIndex::read(*again);
    kobble::fuzz::require(reread && *reread == *index, "an index reads back equal");
    return 0;
}
