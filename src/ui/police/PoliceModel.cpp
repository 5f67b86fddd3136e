#include "ui/police/PoliceModel.hpp"

#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"
#include "ui/police/ChaosMeter.hpp"

namespace kobble::ui {

QVariantMap PoliceModel::meter(int level, bool rising) const {
    const ChaosMeter meter = ChaosMeter::of(level, rising);
    return {{"level", meter.level},
            {"filled", meter.filled},
            {"colour", QString::fromStdString(meter.colour.value_or(""))},
            {"stage", QString::fromStdString(meter.stage)},
            {"accessibility", QString::fromStdString(meter.accessibility)},
            {"label", QString::fromStdString(content::L("Chaos"))}};
}

QVariantMap PoliceModel::chaos() const {
    const brain::Brain* brain = port_.brain();
    if (!brain) return meter(0, false);
    return meter(brain::Brain::chaosLevel(brain->chaosHeat()), brain->chaosRising());
}

} // namespace kobble::ui
