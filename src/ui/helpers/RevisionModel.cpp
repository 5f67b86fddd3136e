/*
 * Moves the revision before signalling, so bindings find a new value.
 */
#include "ui/helpers/RevisionModel.hpp"

namespace kobble::ui {

RevisionModel::~RevisionModel() = default;

void RevisionModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

} // namespace kobble::ui

#include "moc_RevisionModel.cpp"
