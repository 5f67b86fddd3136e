#pragma once

#include "brain/mind/BrainFwd.hpp"

#include <QObject>
#include <QVariantMap>

#include <functional>

namespace kobble::ui {

// The police's view model (the context property `police`): for now the household's chaos meter,
// which the police window shows under its heading.
class PoliceModel final : public QObject {
    Q_OBJECT

public:
    struct Port {
        // The model's copy of the brain; null before there is a household.
        std::function<const brain::Brain*()> brain = [] { return static_cast<const brain::Brain*>(nullptr); };
    };

    explicit PoliceModel(Port port, QObject* parent = nullptr) : QObject(parent), port_(std::move(port)) {}

    // {level, filled, colour ("" when no paw is filled), stage, accessibility, label}.
    Q_INVOKABLE QVariantMap meter(int level, bool rising) const;
    // The household's meter now: its chaos heat at the brain's clock, rising as the brain says.
    Q_INVOKABLE QVariantMap chaos() const;

private:
    Port port_;
};

} // namespace kobble::ui
