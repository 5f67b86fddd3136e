/*
 * Converts a show's scores to and from JSON, writing the flat array and reading either that or the
 * older object.
 */
#include "brain/mind/reports/ShowScores.hpp"

#include "brain/mind/PetIdMap.hpp"
#include "core/codec/Json.hpp"

namespace kobble::core {

Json JsonCodec<brain::ShowScores>::encode(const brain::ShowScores& scores) {
    Json out = Json::array();
    // The map iterates in id order, so equal scores give the same array.
    for (const auto& [pet, score] : scores) {
        out.push_back(pet.text());
        out.push_back(score);
    }
    return out;
}

brain::ShowScores JsonCodec<brain::ShowScores>::decode(const Json& j) {
    // The form older files wrote.
    if (j.is_object()) return decodeValue<std::map<Uuid, int>>(j);
    if (!j.is_array()) detail::failType("an array", j);
    // Checked before the loop, which reads j[i + 1] without a test of its own. Three elements are
    // refused; an empty array gives empty scores.
    if (j.size() % 2 != 0) detail::fail("Expected a score after every pet id, but the last id has none.");
    brain::ShowScores scores;
    for (std::size_t i = 0; i < j.size(); i += 2) {
        Uuid pet;
        int score = 0;
        detail::readIndexed(j[i], i, &detail::readInto<Uuid>, &pet);
        detail::readIndexed(j[i + 1], i + 1, &detail::readInto<int>, &score);
        // A pet named twice keeps its later score.
        scores[pet] = score;
    }
    return scores;
}

} // namespace kobble::core
