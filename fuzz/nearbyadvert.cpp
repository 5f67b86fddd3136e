// What other computers on the local network publish and what people type for a room, one line
// each: a friend advert as the TXT record carries it, a room code as typed, and a host address as
// a resolver gives it, judged on a wired interface of ours; then the TXT strings of a service
// found, one a line. An advert read is its twelve tokens in order; a code read reads back from its
// display form; an address read has 4 or 16 bytes, and one that passes is refused by none of the
// rules that need no interface; a TXT record read publishes entries that read back as itself.

#include "FuzzCheck.hpp"
#include "nearby/addresses/NearbyLookAddress.hpp"
#include "nearby/rooms/NearbyRoom.hpp"
#include "nearby/service/NearbyTxtRecord.hpp"

#include <algorithm>

namespace {

using kobble::fuzz::require;
namespace NearbyRoom = kobble::nearby::NearbyRoom;
namespace NearbyLookAddress = kobble::nearby::NearbyLookAddress;

void readAdvert(std::string_view advert) {
    const std::vector<NearbyRoom::Token> tokens = NearbyRoom::parseFriendAdvert(advert);
    if (tokens.empty()) return;
    require(tokens.size() == NearbyRoom::friendSlots, "an advert read is not twelve tokens");
    std::string joined;
    for (const NearbyRoom::Token& token : tokens)
        joined += token;
    require(joined == advert, "an advert's tokens are not its text");
}

void readCode(std::string_view typed) {
    const std::optional<std::string> code = NearbyRoom::normalize(typed);
    if (!code) return;
    require(code->size() == NearbyRoom::codeLength &&
                std::ranges::all_of(*code, [](char c) { return NearbyRoom::alphabet.contains(c); }),
            "a code read is not ten characters of the alphabet");
    require(NearbyRoom::normalize(NearbyRoom::display(*code)) == code,
            "a code does not read back from its display form");
}

NearbyLookAddress::Assigned assigned(std::string_view text, int prefix) {
    return {*NearbyLookAddress::Bytes::fromText(text), prefix};
}

void judgeHost(std::string_view host) {
    const std::optional<NearbyLookAddress::Bytes> address = NearbyLookAddress::Bytes::fromText(host);
    if (!address) return;
    require(address->isV4() || address->isV6(), "a host read is neither IPv4 nor IPv6");
    static const NearbyLookAddress::Interface wired{"eth0",
                                                    {assigned("192.168.1.5", 24), assigned("fd12::1", 64),
                                                     assigned("2001:db8::1", 64),
                                                     assigned("fe80::1%eth0", 64)}};
    const bool passes = NearbyLookAddress::verdict(*address, &wired).ok();
    require(!passes || !NearbyLookAddress::hardRefusal(*address), "a refused address passes");
    require(!passes || NearbyLookAddress::isOnLink(*address, {&wired, 1}),
            "a passing address is not on the link");
}

void readTxt(std::string_view lines) {
    std::vector<std::string> strings;
    while (!lines.empty()) {
        const auto [line, rest] = kobble::fuzz::splitFirstLine(lines);
        strings.emplace_back(line);
        lines = rest;
    }
    const auto record = kobble::nearby::NearbyTxtRecord::read(strings);
    if (!record) return;
    std::vector<std::string> published;
    for (const auto& [key, value] : record->entries())
        published.push_back(key + "=" + value);
    require(kobble::nearby::NearbyTxtRecord::read(published) == record, "a TXT record does not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [advert, afterAdvert] = kobble::fuzz::splitFirstLine(kobble::fuzz::textOf(data, size));
    const auto [typed, afterTyped] = kobble::fuzz::splitFirstLine(afterAdvert);
    const auto [host, txt] = kobble::fuzz::splitFirstLine(afterTyped);
    readAdvert(advert);
    readCode(typed);
    judgeHost(host);
    readTxt(txt);
    return 0;
}
