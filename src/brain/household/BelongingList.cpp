/*
 * Converts belongings to and from a JSON array and hashes them. Decoding splits the entries into
 * readable ones and raw text, and encoding joins the two again, so an unreadable entry that stood
 * between others moves to the end.
 */
#include "brain/household/BelongingList.hpp"

#include "core/codec/Json.hpp"
#include "core/codec/RecordHash.hpp"

namespace kobble::core {

Json JsonCodec<brain::BelongingList>::encode(const brain::BelongingList& list) {
    Json out = Json::array();
    for (const content::Belonging& thing : list)
        out.push_back(encodeValue<content::Belonging, Json>(thing));
    for (const std::string& text : list.unread) {
        // Parsing without exceptions yields a discarded value for invalid text, which is then left
        // out of the array.
        Json entry = Json::parse(text, nullptr, false);
        if (!entry.is_discarded()) out.push_back(std::move(entry));
    }
    return out;
}

brain::BelongingList JsonCodec<brain::BelongingList>::decode(const Json& j) {
    if (!j.is_array()) detail::failType("an array", j);
    brain::BelongingList list;
    for (const Json& entry : j) {
        if (auto thing = core::decode<content::Belonging>(entry))
            list.push_back(std::move(*thing));
        else
            list.unread.push_back(entry.dump());
    }
    return list;
}

} // namespace kobble::core

std::size_t
std::hash<kobble::brain::BelongingList>::operator()(const kobble::brain::BelongingList& list) const {
    // Viewed as the plain vector, so this hash covers the readable entries and the unread texts
    // are mixed in separately.
    const std::vector<kobble::content::Belonging>& read = list;
    std::size_t seed = kobble::core::hashValue(read);
    kobble::core::hashCombine(seed, kobble::core::hashValue(list.unread));
    return seed;
}
