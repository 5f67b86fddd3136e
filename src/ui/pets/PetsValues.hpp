#pragma once

#include "ui/kit/ActionOutcome.hpp"

#include <QString>
#include <QVariantMap>

#include <string>

namespace kobble::ui::pets {

// How long a call back's success stays on screen, as the outcome runners hold theirs.
inline constexpr int successHoldMs = 4000;

// Text for QML.
QString qText(const std::string& text);
// An outcome as OutcomeLine.qml reads it: {kind, title, detail, retryable}.
QVariantMap outcomeMap(const ActionOutcome& outcome);

} // namespace kobble::ui::pets
