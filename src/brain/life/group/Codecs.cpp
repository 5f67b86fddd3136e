// The stored forms of the records in this folder that have no source file of their own.
#include "brain/life/group/Crew.hpp"
#include "brain/life/group/PhoneBlock.hpp"
#include "brain/life/group/PhoneState.hpp"
#include "brain/life/group/Post.hpp"
#include "brain/life/group/Rumor.hpp"

#include "core/codec/Json.hpp"
#include "core/Log.hpp"

#include <algorithm>
#include <limits>

KOBBLE_CODEC_DEFINE(kobble::brain::Rumor);
KOBBLE_CODEC_DEFINE(kobble::brain::PhoneState);
KOBBLE_CODEC_DEFINE(kobble::brain::PostReply);
KOBBLE_CODEC_DEFINE(kobble::brain::Post);
KOBBLE_CODEC_DEFINE(kobble::brain::PhoneBlock);
KOBBLE_CODEC_DEFINE(kobble::brain::Crew);

namespace kobble::core {

namespace {

constexpr std::size_t unbounded = std::numeric_limits<std::size_t>::max();

constexpr char postsName[] = "feed posts";
constexpr char blocksName[] = "phone blocks";
constexpr char notesName[] = "chat notes";
constexpr char fameName[] = "fame arcs";
constexpr char taxName[] = "tax records";
constexpr char rumorsName[] = "rumours";

// The newest `kept` readable entries of a stored list, in stored order. An entry that does not read
// is dropped alone, so one damaged post costs that post and not the household; entries older than
// the newest `kept` are not read at all.
template <class T, std::size_t Kept, const char* What>
std::vector<T> readKept(const Json& list) {
    if (!list.is_array()) detail::failType("an array", list);
    std::vector<T> read;
    std::size_t dropped = 0;
    for (auto entry = list.rbegin(); entry != list.rend() && read.size() < Kept; ++entry) {
        if (auto value = core::decode<T>(*entry))
            read.push_back(std::move(*value));
        else
            ++dropped;
    }
    std::ranges::reverse(read);
    if (dropped > 0)
        log(LogLevel::warning, "household",
            "Dropped " + std::to_string(dropped) + " unreadable " + What + " of the stored household.");
    return read;
}

template <class T, std::size_t Kept, const char* What>
void readKeptInto(const Json& list, void* out) {
    *static_cast<std::vector<T>*>(out) = readKept<T, Kept, What>(list);
}

} // namespace

Json JsonCodec<brain::PhoneState>::encode(const brain::PhoneState& state) {
    return detail::encodeRecord<brain::PhoneState, Json>(state);
}

brain::PhoneState JsonCodec<brain::PhoneState>::decode(const Json& j) {
    using namespace brain;
    detail::requireObject(j);
    PhoneState state;
    detail::readField(j, "feed", &readKeptInto<Post, postsKept, postsName>, &state.feed, true);
    detail::readField(j, "blocks", &readKeptInto<PhoneBlock, unbounded, blocksName>, &state.blocks, true);
    detail::readField(j, "notes", &readKeptInto<ChatNote, callNotesKept, notesName>, &state.notes, true);
    detail::readField(j, "fame", &readKeptInto<FameArc, fameKept, fameName>, &state.fame, true);
    detail::readField(j, "tax", &readKeptInto<TaxRecord, taxKept, taxName>, &state.tax, true);
    detail::readField(j, "lastOutfit", &detail::readInto<decltype(state.lastOutfit)>, &state.lastOutfit, true);
    return state;
}

Json JsonCodec<std::vector<brain::Rumor>>::encode(const std::vector<brain::Rumor>& rumors) {
    Json out = Json::array();
    for (const brain::Rumor& rumor : rumors) out.push_back(encodeValue<brain::Rumor, Json>(rumor));
    return out;
}

std::vector<brain::Rumor> JsonCodec<std::vector<brain::Rumor>>::decode(const Json& j) {
    return readKept<brain::Rumor, brain::rumorsKept, rumorsName>(j);
}

} // namespace kobble::core
