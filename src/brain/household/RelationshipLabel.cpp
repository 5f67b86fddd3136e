/*
 * Walks the thresholds from highest to lowest and returns at the first one met, so the order of
 * tests matters.
 */
#include "brain/household/RelationshipLabel.hpp"

namespace kobble::brain {

RelationshipLabel label(double affinity) {
    if (affinity >= 70) return RelationshipLabel::besties;
    if (affinity >= 30) return RelationshipLabel::friends;
    if (affinity >= -29) return RelationshipLabel::neutral;
    if (affinity >= -59) return RelationshipLabel::tension;
    return RelationshipLabel::beef;
}

} // namespace kobble::brain
