// A content pack: its signed envelope and the pack document, checked against and merged into the
// bundled content as the program does before using it.

#include "FuzzCheck.hpp"

#include "content/bundle/ContentBundle.hpp"
#include "content/bundle/ContentPack.hpp"
#include "content/text/Translations.hpp"

#include <array>
#include <span>

namespace {

using namespace kobble::content;

const ContentBundle& bundle() {
    static const ContentBundle loaded =
        ContentBundle::load(KOBBLE_SOURCE_DIR "/content", Translations::english(), nullptr).value();
    return loaded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // No input signs for this key: the envelope's reading and the signature check are what run.
    if (auto envelope = kobble::core::decodeText<ContentPack::Signed>(kobble::fuzz::textOf(data, size))) {
        static constexpr std::array<std::uint8_t, 32> key{1, 2, 3, 4};
        (void)ContentPack::verify(*envelope, key);
    }
    auto pack = ContentPack::read(bytes);
    if (!pack) return 0;
    (void)pack->runsOn("1.4.2");
    if (!bundle().check(*pack)) return 0;
    (void)bundle().applying(*pack, Translations::english(), nullptr);
    return 0;
}
