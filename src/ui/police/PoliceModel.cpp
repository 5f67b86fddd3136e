#include "ui/police/PoliceModel.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "render/props/PoliceArt.hpp"
#include "ui/police/ChaosMeter.hpp"
#include "ui/police/PoliceReads.hpp"
#include "ui/doors/WindowHousehold.hpp"

#include <QVariantList>

namespace kobble::ui {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString q(const core::Uuid& id) { return q(id.text()); }

QVariantList cases(const std::vector<police::CaseRow>& rows) {
    QVariantList list;
    for (const auto& row : rows)
        list.append(QVariantMap{{"id", q(row.id)}, {"line", q(row.line)}, {"officer", row.officer},
                                {"crew", q(row.crew.value_or(""))}});
    return list;
}

} // namespace

void PoliceModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

QString PoliceModel::text(const QString& english) const { return q(content::L(english.toStdString())); }

QVariantMap PoliceModel::meter(int level, bool rising) const {
    const ChaosMeter meter = ChaosMeter::of(level, rising);
    return {{"level", meter.level},
            {"filled", meter.filled},
            {"colour", q(meter.colour.value_or(""))},
            {"stage", q(meter.stage)},
            {"accessibility", q(meter.accessibility)},
            {"label", q(content::L("Chaos"))}};
}

QVariantMap PoliceModel::chaos() const {
    const brain::Brain* brain = household_.brain();
    if (!brain) return meter(0, false);
    return meter(brain::Brain::chaosLevel(brain->chaosHeat()), brain->chaosRising());
}

QVariantMap PoliceModel::desk() const {
    const brain::Brain* brain = household_.brain();
    const QString uniform = q(render::PoliceArt::uniformColor.hex());
    if (!brain) return {{"uniform", uniform}};
    const police::Desk desk = police::desk(*brain);
    QVariantList sentences;
    for (const auto& row : desk.sentences)
        sentences.append(QVariantMap{{"id", q(row.id)}, {"pet", q(row.pet)}, {"text", q(row.text)}, {"avatar", row.found}});
    QVariantList hearings;
    for (const auto& line : desk.hearings) hearings.append(q(line));
    QVariantList books;
    for (const auto& card : desk.books) {
        const auto colours = police::standingColours(card.standing);
        QVariantList court;
        for (const auto& line : card.court) court.append(q(line));
        books.append(QVariantMap{{"pet", q(card.pet)},
                                 {"name", q(card.name)},
                                 {"standing", q(brain::label(card.standing))},
                                 {"fill", q(colours.fill)},
                                 {"ink", q(colours.text)},
                                 {"alarms", card.alarms > 0 ? q(police::falseAlarmsText(card.alarms)) : QString()},
                                 {"sentence", q(card.sentence)},
                                 {"court", court},
                                 {"accessible", q(card.accessible)}});
    }
    return {{"uniform", uniform},           {"onDuty", desk.onDuty()}, {"sentences", sentences},
            {"hearings", hearings},          {"waiting", cases(desk.waiting)}, {"books", books},
            {"recent", cases(desk.recent)}};
}

void PoliceModel::letOut(const QString& pet) {
    if (const auto id = core::Uuid::parse(pet.toStdString())) household_.letOut(*id);
}

void PoliceModel::answer(const QString& petCase, const QString& answer) {
    const auto id = core::Uuid::parse(petCase.toStdString());
    const auto chosen = core::enumFromId<brain::CaseAnswer>(answer.toStdString());
    // The window decides by itself, then sends one ruling: it never answers "decide".
    if (id && chosen && *chosen != brain::CaseAnswer::decide) household_.act(brain::BrainInput{brain::input::CaseAnswer{*id, *chosen}});
}

void PoliceModel::rule(const QString& petCase, const QString& ruling) {
    const auto id = core::Uuid::parse(petCase.toStdString());
    const auto chosen = core::enumFromId<brain::CaseRuling>(ruling.toStdString());
    if (id && chosen) household_.act(brain::BrainInput{brain::input::CaseRuling{*id, *chosen}});
}

} // namespace kobble::ui

#include "moc_PoliceModel.cpp"
