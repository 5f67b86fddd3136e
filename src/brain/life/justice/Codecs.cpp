// The stored forms of the records in this folder that have no source file of their own, and the
// household's lists of cases, records and court entries, read entry by entry.
#include "brain/life/justice/CaseKindDefaults.hpp"
#include "brain/life/justice/CitizenRecord.hpp"
#include "brain/life/justice/Petition.hpp"
#include "brain/life/justice/TaxRecord.hpp"

#include "core/codec/Json.hpp"
#include "core/Log.hpp"

#include <algorithm>
#include <cmath>

KOBBLE_CODEC_DEFINE(kobble::brain::CitizenRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::Petition);
KOBBLE_CODEC_DEFINE(kobble::brain::TaxRecord);

namespace kobble::core {

namespace {

void logDropped(std::size_t dropped, std::string_view what) {
    if (dropped == 0) return;
    log(LogLevel::warning, "household",
        "Dropped " + std::to_string(dropped) + " unreadable " + std::string(what) + " of the stored household.");
}

template <class T>
Json encodeList(const std::vector<T>& list) {
    Json out = Json::array();
    for (const T& entry : list) out.push_back(encodeValue<T, Json>(entry));
    return out;
}

// The newest `kept` entries that read, in stored order; `mend` may set right an entry's JSON first.
template <class T, class Mend>
std::vector<T> readNewest(const Json& list, std::size_t kept, std::string_view what, Mend mend) {
    if (!list.is_array()) detail::failType("an array", list);
    std::vector<T> read;
    std::size_t dropped = 0;
    for (auto entry = list.rbegin(); entry != list.rend() && read.size() < kept; ++entry) {
        if (auto value = core::decode<T>(mend(*entry)))
            read.push_back(std::move(*value));
        else
            ++dropped;
    }
    std::ranges::reverse(read);
    logDropped(dropped, what);
    return read;
}

// A stored evidence that is no finite fraction would carry a NaN or a wild weight into the odds:
// it reads as the usual evidence of the case's kind instead.
Json withSoundEvidence(const Json& entry) {
    if (!entry.is_object()) return entry;
    const auto evidence = entry.find("evidence");
    const bool sound = evidence != entry.end() && evidence->is_number() && std::isfinite(evidence->get<double>()) &&
                       evidence->get<double>() >= 0 && evidence->get<double>() <= 1;
    if (sound) return entry;
    const auto kind = entry.find("kind");
    if (kind == entry.end() || !kind->is_string()) return entry;
    const auto known = enumFromId<brain::CaseKind>(kind->get_ref<const std::string&>());
    if (!known) return entry;
    Json mended = entry;
    mended["evidence"] = brain::defaultEvidence(*known);
    return mended;
}

double withinCap(double amount) { return std::clamp(amount, 0.0, brain::CitizenRecord::recordCap); }

} // namespace

Json JsonCodec<std::vector<brain::PetCase>>::encode(const std::vector<brain::PetCase>& cases) {
    return encodeList(cases);
}

std::vector<brain::PetCase> JsonCodec<std::vector<brain::PetCase>>::decode(const Json& j) {
    return readNewest<brain::PetCase>(j, brain::casesKept, "cases", withSoundEvidence);
}

Json JsonCodec<std::vector<brain::CourtEntry>>::encode(const std::vector<brain::CourtEntry>& entries) {
    return encodeList(entries);
}

// An entry of the newest that does not read fails its record, which the records' map then drops alone.
std::vector<brain::CourtEntry> JsonCodec<std::vector<brain::CourtEntry>>::decode(const Json& j) {
    if (!j.is_array()) detail::failType("an array", j);
    const std::size_t skipped = j.size() > brain::courtKept ? j.size() - brain::courtKept : 0;
    std::vector<brain::CourtEntry> entries;
    for (std::size_t index = skipped; index < j.size(); ++index)
        detail::readIndexed(j[index], index, &detail::readInto<brain::CourtEntry>, &entries.emplace_back());
    return entries;
}

Json JsonCodec<std::map<std::string, brain::CitizenRecord>>::encode(
    const std::map<std::string, brain::CitizenRecord>& records) {
    Json out = Json::object();
    for (const auto& [pet, record] : records) out[pet] = encodeValue<brain::CitizenRecord, Json>(record);
    return out;
}

std::map<std::string, brain::CitizenRecord> JsonCodec<std::map<std::string, brain::CitizenRecord>>::decode(
    const Json& j) {
    detail::requireObject(j);
    std::map<std::string, brain::CitizenRecord> records;
    std::size_t dropped = 0;
    for (const auto& [key, value] : j.items()) {
        const auto pet = Uuid::parse(key);
        if (!pet || pet->text() != key) {
            ++dropped;
            continue;
        }
        auto record = core::decode<brain::CitizenRecord>(value);
        if (!record) {
            ++dropped;
            continue;
        }
        record->menace = withinCap(record->menace);
        record->good = withinCap(record->good);
        record->falseAlarms = withinCap(record->falseAlarms);
        records.emplace(key, std::move(*record));
    }
    logDropped(dropped, "citizen records");
    return records;
}

} // namespace kobble::core
