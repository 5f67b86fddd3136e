// What strangers met while looking around show and what this computer stored about them, one line
// each: a look pass, then a credential on it as its expiry and its signature with a space between,
// then an advert's TXT record as "key=value" entries with tabs between; the rest is the stored
// blocklist of the settings. A pass read has the pass's outer form and writes its payload back as
// the bytes it carried; a credential accepted names the pass's key and runs out within 900 s; an
// advert read is the record of its id; a stored blocklist keeps its bounds through a block.

#include "FuzzCheck.hpp"
#include "app/nearby/LookBlocklistRecord.hpp"
#include "core/codec/Codec.hpp"
#include "nearby/look/NearbyLookAdvert.hpp"
#include "nearby/look/NearbyLookLimits.hpp"
#include "nearby/look/NearbyLookPass.hpp"

#include <charconv>

namespace {

using kobble::fuzz::require;
namespace NearbyLookPass = kobble::nearby::NearbyLookPass;

// The service's pass key and the stranger's session key are fixed, so that the seeds can carry
// passes and credentials that read (fuzz/README.md says how they were made).
kobble::core::ed25519::PublicKey keyOf(std::uint8_t seedByte) {
    kobble::core::ed25519::PrivateKey seed{};
    seed.fill(seedByte);
    return *kobble::core::ed25519::publicKeyOf(seed);
}
const kobble::core::ed25519::PublicKey passKey = keyOf(1);
const kobble::core::ed25519::PublicKey session = keyOf(2);
const kobble::core::Date now = kobble::core::Date::fromSeconds(1'767'225'600);

void readPass(std::string_view pass) {
    const auto payload = NearbyLookPass::read(pass, passKey);
    if (!payload) return;
    require(NearbyLookPass::isShaped(pass), "a pass read has not the outer form of a pass");
    const auto carried = NearbyLookPass::base64URL(pass.substr(0, pass.find('.')));
    require(carried && std::string(carried->begin(), carried->end()) == payload->text(),
            "a pass read does not write back the payload it carried");
    require(payload->weekly() && payload->weekly()->size() == 32, "a pass read names no 32-byte key");
}

void checkCredential(std::string_view pass, std::string_view line) {
    const auto space = line.find(' ');
    if (space == std::string_view::npos) return;
    kobble::nearby::NearbyLookCredential credential{std::string(pass), 0, std::string(line.substr(space + 1))};
    const auto [end, error] = std::from_chars(line.data(), line.data() + space, credential.until);
    if (error != std::errc() || end != line.data() + space) return;
    const auto weekly = NearbyLookPass::verify(credential, session, passKey, now);
    if (!weekly) return;
    const auto payload = NearbyLookPass::read(pass, passKey);
    require(payload && payload->weekly() == *weekly, "a credential accepted names another key than its pass");
    require(credential.until > static_cast<std::int64_t>(now.secondsSince1970) &&
                credential.until - static_cast<std::int64_t>(now.secondsSince1970) <= NearbyLookPass::certReach,
            "a credential accepted runs out beyond 900 s");
}

void readAdvert(std::string_view line) {
    kobble::nearby::NearbyLookAdvert::Txt txt;
    while (!line.empty()) {
        const std::size_t tab = std::min(line.find('\t'), line.size());
        const std::string_view entry = line.substr(0, tab);
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos)
            txt.emplace(std::string(entry.substr(0, equals)), std::string(entry.substr(equals + 1)));
        line.remove_prefix(std::min(tab + 1, line.size()));
    }
    const auto seen = kobble::nearby::NearbyLookAdvert::parse(txt);
    if (!seen) return;
    // This program writes only the newest form; an earlier program's is read, never written.
    if (seen->speaksKin)
        require(kobble::nearby::NearbyLookAdvert::record(seen->id) == txt, "an advert read is not the record of its id");
}

void readBlocklist(std::string_view text) {
    auto stored = kobble::core::decodeText<kobble::app::StoredLookBlocklist>(text);
    if (!stored) return;
    auto blocklist = kobble::app::lookBlocklistOf(*stored);
    const std::size_t before = blocklist.entries().size();
    blocklist.add(kobble::core::Bytes(32, 0), std::string("Bob"), {"cat", "tabby", {}}, now);
    require(blocklist.entries().size() <= kobble::nearby::NearbyLookLimits::blockMax &&
                blocklist.entries().size() <= before + 1,
            "a block grew the blocklist past its bounds");
    require(blocklist.isBlocked(kobble::core::Bytes(32, 0)), "a block made now does not block");
    require(kobble::app::lookBlocklistOf(kobble::app::storedLookBlocklist(blocklist)) == blocklist,
            "a blocklist does not read back from its stored form");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [pass, afterPass] = kobble::fuzz::splitFirstLine(kobble::fuzz::textOf(data, size));
    const auto [credential, afterCredential] = kobble::fuzz::splitFirstLine(afterPass);
    const auto [advert, blocklist] = kobble::fuzz::splitFirstLine(afterCredential);
    readPass(pass);
    checkCredential(pass, credential);
    readAdvert(advert);
    readBlocklist(blocklist);
    return 0;
}
