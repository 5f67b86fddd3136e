/*
 * Turns the planner's plan into variant maps and lists for the views and carries their edits back.
 * The methods that show the plan read it, the clock and the calendar afresh at each call. A change
 * is made on a copy of the plan and stored whole through store(), which raises the revision and
 * emits changed(). The class, assignment and exam editors share one draft kept apart from the
 * plan: edit() fills it, setDraft() changes it, and save(), removeEdited() or closeEditor() ends
 * it. Terms have no draft and change in the plan at once.
 */
#include "ui/planner/PlannerModel.hpp"

#include "app/plans/Planner.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/plans/PlannerMonth.hpp"
#include "helpers/plans/SchoolPlanTime.hpp"
#include "ui/planner/AssignmentEditor.hpp"
#include "ui/planner/CalendarGuide.hpp"
#include "ui/planner/ClassEditor.hpp"
#include "ui/planner/ExamEditor.hpp"
#include "ui/planner/PlannerEdits.hpp"
#include "ui/planner/PlannerLists.hpp"
#include "ui/planner/PlannerTexts.hpp"
#include "ui/planner/PlannerWeek.hpp"

#include <QColor>

#include <variant>

namespace kobble::ui {

namespace {

using helpers::SchoolPlan;

// Passes the length along, because a string view need not end in a null character.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
QString said(std::string_view english) { return q(content::L(english)); }
QString said(std::string_view english, const content::TextValues& values) { return q(content::L(english, values)); }

// Dates cross to the views as milliseconds since 1970, the unit of a JavaScript Date, and come
// back through dateOf().
double millis(core::Date date) { return date.secondsSince1970 * 1000; }
// A value that does not convert to a number counts as 0 and gives the start of 1970.
core::Date dateOf(const QVariant& ms) { return core::Date::fromSeconds(ms.toDouble() / 1000); }

std::optional<core::Uuid> idOf(const QString& text) { return core::Uuid::parse(text.toStdString()); }

// Empty when the plan finds no class for the id; exams() then leaves the class out of its detail
// line.
QString className(const SchoolPlan& plan, const std::optional<core::Uuid>& id) {
    const auto* owner = plan.schoolClass(id);
    return owner ? q(owner->name) : QString();
}

QVariantList classChoices(const SchoolPlan& plan) {
    // None comes first with an empty id, the same text classIdText() gives for a record without a
    // class, so a view can match the two.
    QVariantList choices{QVariantMap{{"id", QString()}, {"name", said("None")}}};
    for (const auto& c : plan.classes) choices.push_back(QVariantMap{{"id", q(c.id.text())}, {"name", q(c.name)}});
    return choices;
}

QString classIdText(const std::optional<core::Uuid>& id) { return id ? q(id->text()) : QString(); }

// Whether an editor's Save is enabled.
bool saveable(std::monostate) { return false; }
bool saveable(const SchoolPlan::SchoolClass& schoolClass) { return ClassEditor::canSave(schoolClass); }
bool saveable(const SchoolPlan::Assignment& assignment) { return !PlannerEdits::blank(assignment.title); }
bool saveable(const SchoolPlan::Exam& exam) { return !PlannerEdits::blank(exam.title); }

} // namespace

// The open editor's copy of its record; nothing while no editor is open.
struct PlannerModel::Draft {
    // The order of the alternatives matters: editing() names the open editor by index, with 0 for
    // none. A kind inserted in the middle would shift the names after it.
    std::variant<std::monostate, SchoolPlan::SchoolClass, SchoolPlan::Assignment, SchoolPlan::Exam> record;
};

PlannerModel::PlannerModel(const app::Doors& doors, app::Planner& planner, PlannerDesktop& desktop, QObject* parent)
    : QObject(parent), clock_(doors.clock), planner_(planner), desktop_(desktop), draft_(std::make_unique<Draft>()) {}

// Defined here, where Draft is a complete type, because destroying the pointer to it needs the
// full definition.
PlannerModel::~PlannerModel() = default;

// The revision rises before the signal goes out, so a view that reads it in answer to changed()
// already sees the new number.
void PlannerModel::bump() {
    ++revision_;
    Q_EMIT changed();
}

void PlannerModel::refresh() { bump(); }

// The plan handed in replaces the stored one whole. Callers therefore take planner_.plan() within
// the same call and change that; a copy kept for longer would overwrite whatever had changed in
// between.
void PlannerModel::store(SchoolPlan plan) {
    planner_.setPlan(std::move(plan));
    bump();
}

QString PlannerModel::editing() const {
    switch (draft_->record.index()) {
    case 1: return QStringLiteral("class");
    case 2: return QStringLiteral("assignment");
    case 3: return QStringLiteral("exam");
    default: return {};
    }
}

QString PlannerModel::text(const QString& english) const { return q(content::L(english.toStdString())); }

// Drops a draft left from before, so that no editor stands open at the start.
void PlannerModel::opened() {
    draft_->record = std::monostate{};
    bump();
}

// Lays the timetable out for a view of the given size: hour lines, seven day columns and the class
// blocks, placed by PlannerWeek. Positions depend on the size, so a resized view has to ask again.
QVariantMap PlannerModel::week(double width, double height) const {
    const SchoolPlan plan = planner_.plan();
    const core::Calendar calendar = clock_.calendar();
    const PlannerTexts words = PlannerTexts::of(calendar);
    const PlannerWeek grid = PlannerWeek::of(plan.classes, words.firstWeekday());
    const core::Date today = calendar.startOfDay(clock_.now());

    QVariantList hours;
    for (const auto minutes : grid.hours) {
        // 24:00 has no time of day of its own: its line stands unlabelled.
        const auto at = minutes < 24 * 60 ? calendar.atTime(today, int(minutes / 60), 0, 0) : std::nullopt;
        hours.push_back(QVariantMap{{"y", grid.y(minutes, height)}, {"label", at ? words.shortTime(*at) : QString()}});
    }
    // The hour labels take the gutter on the left and the days share the rest: with a width of
    // gutter + 700, each column is 100 wide and the third starts at gutter + 200.
    const double column = (width - PlannerWeek::gutter) / 7;
    QVariantList days;
    for (int i = 0; i < 7; ++i)
        days.push_back(QVariantMap{{"x", PlannerWeek::gutter + i * column},
                                   {"width", column},
                                   {"name", words.weekdayName(grid.days[std::size_t(i)], core::ClockTexts::Width::abbreviated)}});
    QVariantList blocks;
    for (const auto& block : grid.blocks) {
        const auto& c = *block.schoolClass;
        const auto place = grid.place(block, width, height);
        const QString day = words.weekdayName(grid.days[std::size_t(block.column)], core::ClockTexts::Width::abbreviated);
        // Puts into words what the block otherwise tells by its place, for example "Maths, Mon
        // 09:00 to 10:00, B12" in English. The times are the class's stored texts, not the
        // locale's form that the hour labels use.
        QString accessible = q(c.name) + QStringLiteral(", ") +
                             said("{day} {start} to {end}", {{"day", day.toStdString()}, {"start", c.start}, {"end", c.end}});
        if (!c.room.empty()) accessible += QStringLiteral(", ") + q(c.room);
        // A colour text that QColor cannot read is replaced by the palette's slate, so the block
        // still has a colour to be drawn in.
        blocks.push_back(QVariantMap{{"id", q(c.id.text())}, {"x", place.x}, {"y", place.y}, {"width", place.width},
                                     {"height", place.height}, {"name", q(c.name)}, {"room", q(c.room)},
                                     {"color", QColor(q(c.color)).isValid() ? q(c.color) : QStringLiteral("#64748B")},
                                     {"accessible", accessible}});
    }
    return {{"hint", plan.classes.empty()}, {"hours", hours}, {"days", days}, {"blocks", blocks}};
}

// Flattens the due groups into one list in which each row carries its group's translated title, so
// rows of one group stand together and a view can set a heading where the title changes.
QVariantMap PlannerModel::assignments() const {
    const SchoolPlan plan = planner_.plan();
    const core::Calendar calendar = clock_.calendar();
    const PlannerTexts words = PlannerTexts::of(calendar);
    QVariantList rows;
    for (const auto& group : PlannerLists::dueGroups(plan, clock_.now(), calendar)) {
        const QString title = said(group.title);
        for (const auto* a : group.members) {
            const SchoolPlan::SchoolClass* owner = plan.schoolClass(a->classID);
            const auto tag = planner_.calendarTag(a->source);
            // The link goes out only together with a tag. A row whose source has none gets an
            // empty link, in step with openLink(), which tests the tag again before it opens
            // anything.
            rows.push_back(QVariantMap{{"group", title},
                                       {"id", q(a->id.text())},
                                       {"title", q(a->title)},
                                       {"done", a->done},
                                       {"className", owner ? q(owner->name) : QString()},
                                       {"classColor", owner ? q(owner->color) : QString()},
                                       {"tag", tag ? q(*tag) : QString()},
                                       {"link", tag && a->link ? q(*a->link) : QString()},
                                       {"due", words.dueTime(a->due)},
                                       {"tickName", said(a->done ? "Mark {title} not done" : "Mark {title} done",
                                                       {{"title", a->title}})},
                                       {"openName", said("Open {title} in {tag}", {{"title", a->title}, {"tag", tag.value_or("")}})},
                                       {"editName", said("Edit {title}", {{"title", a->title}})}});
        }
    }
    return {{"hint", plan.assignments.empty()}, {"rows", rows}};
}

QVariantMap PlannerModel::exams() const {
    const SchoolPlan plan = planner_.plan();
    const core::Calendar calendar = clock_.calendar();
    const PlannerTexts words = PlannerTexts::of(calendar);
    const core::Date now = clock_.now();
    QVariantList rows;
    for (const auto* exam : PlannerLists::exams(plan)) {
        const auto countdown = PlannerLists::countdown(*exam, now, calendar);
        // Past is tested first, so an exam that began earlier today shows the check mark and not
        // "Today". One still three days off reads "3 d" in English.
        QString badge = countdown.past           ? QStringLiteral("\u2713")
                        : countdown.days == 0    ? said("Today")
                                                 : said("{days} d", {{"days", content::LN(countdown.days)}});
        // Room and class are added only when they have text, so the joined line shows no separator
        // with nothing beside it.
        QStringList detail{words.longDateTime(exam->at)};
        if (!exam->room.empty()) detail.push_back(q(exam->room));
        if (const QString name = className(plan, exam->classID); !name.isEmpty()) detail.push_back(name);
        rows.push_back(QVariantMap{{"id", q(exam->id.text())}, {"badge", badge}, {"danger", countdown.danger},
                                   {"title", q(exam->title)}, {"detail", detail.join(QStringLiteral(" · "))},
                                   {"editName", said("Edit {title}", {{"title", exam->title}})}});
    }
    return {{"hint", plan.exams.empty()}, {"rows", rows}};
}

// The name goes out as stored, blank or not, with "Term" or "Break" beside it as the placeholder.
// endCanGoBack applies the day rule of changeTerm() to a step of one day back: it is false once
// the end falls on the start's day.
QVariantList PlannerModel::terms() const {
    const core::Calendar calendar = clock_.calendar();
    const PlannerTexts words = PlannerTexts::of(calendar);
    QVariantList rows;
    for (const auto& term : planner_.plan().terms)
        rows.push_back(QVariantMap{
            {"id", q(term.id.text())},
            {"name", q(term.name)},
            {"placeholder", q(PlannerEdits::unnamedTerm(term.isBreak))},
            {"start", millis(term.start)},
            {"end", millis(term.end)},
            {"startText", words.longDate(term.start)},
            {"endText", words.longDate(term.end)},
            {"isBreak", term.isBreak},
            {"endCanGoBack", calendar.startOfDay(calendar.addingDays(term.end, -1).value_or(term.end)) >=
                                 calendar.startOfDay(term.start)},
            {"removeName", said("Remove {name}", {{"name", PlannerEdits::termName(term)}})}});
    return rows;
}

double PlannerModel::thisMonth() const { return millis(helpers::PlannerMonth::monthOf(clock_.now(), clock_.calendar())); }

double PlannerModel::today() const { return millis(clock_.calendar().startOfDay(clock_.now())); }

double PlannerModel::shiftMonth(double month, int months) const {
    const core::Date from = dateOf(month);
    // A shift the calendar cannot make leaves the month where it was.
    return millis(helpers::PlannerMonth::shifted(from, months, clock_.calendar()).value_or(from));
}

// Builds one month's page: the weekday headers, the day cells after their leading blanks, and the
// agenda of the selected day. The selected day need not lie in the month shown; then no cell is
// marked, and the agenda is still that day's.
QVariantMap PlannerModel::month(double monthMs, double selectedMs) const {
    const SchoolPlan plan = planner_.plan();
    const core::Calendar calendar = clock_.calendar();
    const PlannerTexts words = PlannerTexts::of(calendar);
    const core::Date first = dateOf(monthMs);
    // Cut to the start of its day because the cells compare their dates with it exactly; a moment
    // such as 15:30 would not match.
    const core::Date selected = calendar.startOfDay(dateOf(selectedMs));
    const core::Date today = calendar.startOfDay(clock_.now());
    const auto grid = helpers::PlannerMonth::of(plan, first, words.firstWeekday(), calendar);

    QVariantList headers;
    // Weekdays are numbered 1 to 7 and wrap round: with a first weekday of 2, the seven steps give
    // 2, 3, 4, 5, 6, 7 and 1.
    for (int i = 0; i < 7; ++i)
        headers.push_back(words.weekdayName((words.firstWeekday() + i - 1) % 7 + 1, core::ClockTexts::Width::narrow));
    QVariantList cells;
    // The blanks push the first day under its own header: in a week that starts on Monday, a month
    // beginning on a Wednesday needs two.
    for (int i = 0; i < grid.leadingBlanks; ++i) cells.push_back(QVariantMap{{"blank", true}});
    for (const auto& day : grid.days) {
        QStringList dots;
        // One dot for each kind present, however many there are: a day with three classes and one
        // exam gets two dots, and the counts are told in the accessible text.
        if (day.classes > 0) dots.push_back(QStringLiteral("#4F7CFF"));
        if (day.due > 0) dots.push_back(QStringLiteral("#F59E0B"));
        if (day.exams > 0) dots.push_back(QStringLiteral("#E5484D"));
        const QString accessible =
            QStringList{words.longDate(day.date), said("{count, plural, one {# class} other {# classes}}", {{"count", std::to_string(day.classes)}}),
                        said("{count} due", {{"count", content::LN(day.due)}}),
                        said("{count, plural, one {# exam} other {# exams}}", {{"count", std::to_string(day.exams)}})}
                .join(QStringLiteral(", "));
        cells.push_back(QVariantMap{{"blank", false}, {"date", millis(day.date)},
                                    {"number", q(words.texts.withSkeleton(day.date, "d"))}, {"today", day.date == today},
                                    {"selected", day.date == selected}, {"dots", dots}, {"accessible", accessible}});
    }

    const auto agenda = helpers::PlannerMonth::agenda(plan, selected, calendar);
    QVariantList rows;
    // The rows go by kind and are not merged by time: sessions, then assignments, then exams. An
    // exam at 08:00 therefore stands below a class at 14:00.
    for (const auto& session : agenda.sessions)
        rows.push_back(QVariantMap{{"icon", QStringLiteral("calendar")},
                                   {"text", words.shortTime(session.start) + QStringLiteral(" ") + q(session.title) +
                                                (session.location ? QStringLiteral(" · ") + q(*session.location) : QString())}});
    for (const auto* a : agenda.assignments)
        rows.push_back(QVariantMap{{"icon", QStringLiteral("pencil.and.list.clipboard")},
                                   {"text", words.shortTime(a->due) + QStringLiteral(" ") + q(a->title) +
                                                (a->done ? QStringLiteral(" \u2713") : QString())}});
    for (const auto* exam : agenda.exams)
        rows.push_back(QVariantMap{{"icon", QStringLiteral("graduationcap")},
                                   {"text", words.shortTime(exam->at) + QStringLiteral(" ") + q(exam->title)}});
    return {{"title", words.monthTitle(first)},
            {"headers", headers},
            {"cells", cells},
            {"day", QVariantMap{{"title", words.longDate(selected)}, {"nothing", agenda.empty()}, {"rows", rows}}}};
}

// Only the tip goes through translation; titles, badges and paths are handed out as the guide's
// table has them.
QVariantList PlannerModel::guide() const {
    QVariantList sources;
    for (const auto& source : CalendarGuide::sources)
        sources.push_back(QVariantMap{{"id", q(source.id)}, {"title", q(source.title)}, {"badge", q(source.badge)},
                                      {"color", q(source.color)}, {"path", q(source.path)},
                                      {"tip", source.tip ? said(*source.tip) : QString()}});
    return sources;
}

// An id that matches no assignment leaves the copy as it was, but the copy is stored and changed()
// emitted all the same.
void PlannerModel::toggleDone(const QString& id) {
    SchoolPlan plan = planner_.plan();
    if (const auto uuid = idOf(id)) PlannerEdits::toggleDone(plan, *uuid);
    store(std::move(plan));
}

// The view names the assignment and the link is read from the plan, so a row drawn before the last
// change cannot open a link that has since been replaced.
void PlannerModel::openLink(const QString& id) {
    const SchoolPlan plan = planner_.plan();
    const auto uuid = idOf(id);
    // The sought id is optional, so each record's id is wrapped to compare with it; text that
    // parsed to no id equals none of them.
    const auto found = std::ranges::find(plan.assignments, uuid, [](const auto& a) { return std::optional(a.id); });
    if (found == plan.assignments.end() || !found->link || !planner_.calendarTag(found->source)) return;
    desktop_.openLink(*found->link);
}

void PlannerModel::addTerm(bool isBreak) {
    SchoolPlan plan = planner_.plan();
    PlannerEdits::addTerm(plan, isBreak, clock_.now(), clock_.calendar());
    store(std::move(plan));
}

// For a name, `value` is the new text; for a date it is a number of days, negative to go back. A
// term from 1 to 3 September accepts an end moved by -2, which lands on the start's day, and
// ignores -3. An unknown id or field changes no term.
void PlannerModel::changeTerm(const QString& id, const QString& field, const QVariant& value) {
    SchoolPlan plan = planner_.plan();
    const core::Calendar calendar = clock_.calendar();
    const auto uuid = idOf(id);
    const auto term = std::ranges::find(plan.terms, uuid, [](const auto& t) { return std::optional(t.id); });
    if (term != plan.terms.end()) {
        // Leaves the date as it is when it cannot be counted in days or the calendar cannot make
        // the step.
        const auto moved = [&](core::Date date) {
            return helpers::LocalDay::countable(date) ? calendar.addingDays(date, value.toInt()).value_or(date) : date;
        };
        if (field == QStringLiteral("name")) term->name = value.toString().toStdString();
        // The start may pass the end, which stays; the end is never picked before the start's day.
        else if (field == QStringLiteral("startDays")) term->start = moved(term->start);
        else if (field == QStringLiteral("endDays") && calendar.startOfDay(moved(term->end)) >= calendar.startOfDay(term->start))
            term->end = moved(term->end);
    }
    store(std::move(plan));
}

void PlannerModel::removeTerm(const QString& id) {
    SchoolPlan plan = planner_.plan();
    if (const auto uuid = idOf(id)) PlannerEdits::remove<SchoolPlan::Term>(plan, *uuid);
    store(std::move(plan));
}

// Opens an editor on a copy of the record, so that nothing typed reaches the plan before save().
// An id the plan does not hold opens a new record of that kind, and an unknown kind leaves the
// draft as it was.
void PlannerModel::edit(const QString& kind, const QString& id) {
    const SchoolPlan plan = planner_.plan();
    const auto uuid = idOf(id);
    // `made` runs only when the lookup finds nothing, so no new id is drawn for a record that
    // exists.
    const auto pick = [&](const auto& list, auto made) -> decltype(Draft::record) {
        const auto found = std::ranges::find(list, uuid, [](const auto& r) { return std::optional(r.id); });
        if (found != list.end()) return *found;
        return made();
    };
    if (kind == QStringLiteral("class")) draft_->record = pick(plan.classes, [] { return PlannerEdits::newClass(); });
    else if (kind == QStringLiteral("assignment"))
        draft_->record = pick(plan.assignments, [&] { return PlannerEdits::newAssignment(clock_.now(), clock_.calendar()); });
    else if (kind == QStringLiteral("exam"))
        draft_->record = pick(plan.exams, [&] { return PlannerEdits::newExam(clock_.now(), clock_.calendar()); });
    bump();
}

// Gives the open editor its fields and choices, or an empty map when none is open. isNew is asked
// of the plan at each call and not remembered from edit(): if the record is removed elsewhere
// while its editor is open, the title turns to the one for a new record, and save() adds it at the
// end.
QVariantMap PlannerModel::draft() const {
    const SchoolPlan plan = planner_.plan();
    const core::Calendar calendar = clock_.calendar();
    const PlannerTexts words = PlannerTexts::of(calendar);
    if (const auto* c = std::get_if<SchoolPlan::SchoolClass>(&draft_->record)) {
        const bool isNew = !PlannerEdits::holds<SchoolPlan::SchoolClass>(plan, c->id);
        QVariantList chips;
        // In the order of the timetable's columns, from the locale's first day of the week.
        for (int i = 0; i < 7; ++i) {
            // The number kept in the class's weekdays and taken back by setDraft() as `day`. With
            // a first weekday of 7 the chips run 7, 1, 2 and on to 6.
            const int day = (words.firstWeekday() + i - 1) % 7 + 1;
            chips.push_back(QVariantMap{{"day", day}, {"label", words.weekdayName(day, core::ClockTexts::Width::narrow)},
                                        {"name", words.weekdayName(day, core::ClockTexts::Width::full)},
                                        {"on", std::ranges::find(c->weekdays, day) != c->weekdays.end()}});
        }
        QVariantList swatches;
        // A swatch is matched by its exact text, so a colour stored as "#4f7cff" in small letters
        // marks none of them.
        for (const auto& swatch : ClassEditor::palette)
            swatches.push_back(QVariantMap{{"color", q(swatch.color)}, {"name", said(swatch.name)},
                                           {"on", c->color == swatch.color}});
        // The class keeps its times as text. Today only lends them a day, so that they can pass
        // through a date and come out in the form SchoolPlanTime::string() writes.
        const core::Date now = clock_.now();
        const core::Date start = helpers::SchoolPlanTime::date(c->start, now, calendar);
        const core::Date end = helpers::SchoolPlanTime::date(c->end, now, calendar);
        return {{"isNew", isNew}, {"title", said(isNew ? "New class" : "Edit class")}, {"canSave", saveable(*c)},
                {"name", q(c->name)}, {"room", q(c->room)}, {"teacher", q(c->teacher)}, {"chips", chips},
                {"swatches", swatches}, {"start", q(helpers::SchoolPlanTime::string(start, calendar))},
                {"end", q(helpers::SchoolPlanTime::string(end, calendar))}};
    }
    if (const auto* a = std::get_if<SchoolPlan::Assignment>(&draft_->record)) {
        const bool isNew = !PlannerEdits::holds<SchoolPlan::Assignment>(plan, a->id);
        QVariantList kinds;
        for (const auto& kind : AssignmentEditor::kinds)
            kinds.push_back(QVariantMap{{"id", q(kind.id)}, {"label", said(kind.label)}});
        // The due moment goes out in three forms: milliseconds, a long date in words, and the
        // clock text, which setDraft() takes back as `whenTime`.
        return {{"isNew", isNew}, {"title", said(isNew ? "New assignment" : "Edit assignment")},
                {"canSave", saveable(*a)}, {"name", q(a->title)}, {"notes", q(a->notes)},
                {"kind", q(a->kind)}, {"kinds", kinds}, {"classID", classIdText(a->classID)},
                {"classes", classChoices(plan)}, {"when", millis(a->due)}, {"whenText", words.longDate(a->due)},
                {"whenClock", q(helpers::SchoolPlanTime::string(a->due, calendar))}};
    }
    if (const auto* e = std::get_if<SchoolPlan::Exam>(&draft_->record)) {
        const bool isNew = !PlannerEdits::holds<SchoolPlan::Exam>(plan, e->id);
        return {{"isNew", isNew}, {"title", said(isNew ? "New exam" : "Edit exam")},
                {"canSave", saveable(*e)}, {"name", q(e->title)}, {"room", q(e->room)},
                {"classID", classIdText(e->classID)}, {"classes", classChoices(plan)}, {"when", millis(e->at)},
                {"whenText", words.longDate(e->at)}, {"whenClock", q(helpers::SchoolPlanTime::string(e->at, calendar))},
                {"length", said("Length: {minutes} min", {{"minutes", content::LN(e->minutes)}})}};
    }
    return {};
}

// Changes one field of the open draft and leaves the plan alone. A field name is read by the kind
// of record: `name` is a class's name but the title of an assignment or exam. A field the record
// does not have changes nothing, though changed() is still emitted.
void PlannerModel::setDraft(const QString& field, const QVariant& value) {
    const core::Calendar calendar = clock_.calendar();
    const std::string text = value.toString().toStdString();
    // A date moved by whole days, or set to a time of its day ("hh:mm").
    const auto moved = [&](core::Date& date) {
        // A stored date no calendar counts is kept as it is, not stepped into another.
        if (!helpers::LocalDay::countable(date)) return;
        if (field == QStringLiteral("whenDays")) date = calendar.addingDays(date, value.toInt()).value_or(date);
        else if (field == QStringLiteral("whenTime")) date = helpers::SchoolPlanTime::date(text, date, calendar);
    };
    const auto classOf = [&](std::optional<core::Uuid>& classID) {
        // Text that does not parse as an id leaves the record without a class.
        if (field == QStringLiteral("classID")) classID = core::Uuid::parse(text);
    };
    if (auto* c = std::get_if<SchoolPlan::SchoolClass>(&draft_->record)) {
        if (field == QStringLiteral("name")) c->name = text;
        else if (field == QStringLiteral("room")) c->room = text;
        else if (field == QStringLiteral("teacher")) c->teacher = text;
        else if (field == QStringLiteral("color")) c->color = text;
        else if (field == QStringLiteral("day")) ClassEditor::toggleDay(*c, value.toInt());
        // A picked time is written in the stored form, whatever the locale's clock.
        else if (field == QStringLiteral("start") || field == QStringLiteral("end")) {
            // Today serves only to turn the picked text into a date and back; the class stores the
            // time and no day.
            const core::Date now = clock_.now();
            const std::string stored = helpers::SchoolPlanTime::string(helpers::SchoolPlanTime::date(text, now, calendar), calendar);
            (field == QStringLiteral("start") ? c->start : c->end) = stored;
        }
    } else if (auto* a = std::get_if<SchoolPlan::Assignment>(&draft_->record)) {
        if (field == QStringLiteral("name")) a->title = text;
        else if (field == QStringLiteral("notes")) a->notes = text;
        else if (field == QStringLiteral("kind")) a->kind = text;
        // This and the next call test the field name themselves, so they can follow the chain
        // above without a condition and act only on `classID`, `whenDays` or `whenTime`.
        classOf(a->classID);
        moved(a->due);
    } else if (auto* e = std::get_if<SchoolPlan::Exam>(&draft_->record)) {
        // For the length, `value` is a direction and not a number of minutes: at 60 minutes, both
        // 1 and 5 give 75, and at 300 a step up stays at 300.
        if (field == QStringLiteral("name")) e->title = text;
        else if (field == QStringLiteral("room")) e->room = text;
        else if (field == QStringLiteral("length")) e->minutes = ExamEditor::stepped(e->minutes, value.toInt());
        classOf(e->classID);
        moved(e->at);
    }
    bump();
}

// Returns false when no editor is open or the record may not be saved yet, and the draft then
// stays as it is. On success the record is in the plan and the editor is closed.
bool PlannerModel::save() {
    if (!std::visit([](const auto& record) { return saveable(record); }, draft_->record)) return false;
    // Read now and not kept from edit(), so changes that reached the plan while the editor was
    // open survive; only the record with the draft's id is overwritten.
    SchoolPlan plan = planner_.plan();
    std::visit(
        [&](const auto& record) {
            // The empty alternative was turned away above, but std::visit has to compile for it
            // too, and it has no id to save by.
            if constexpr (!std::is_same_v<std::decay_t<decltype(record)>, std::monostate>) PlannerEdits::save(plan, record);
        },
        draft_->record);
    // Emptied before store() emits changed(), so a view that asks editing() in answer finds the
    // editor already closed.
    draft_->record = std::monostate{};
    store(std::move(plan));
    return true;
}

// Takes the draft's record out of the plan by its id and closes the editor. For a new record that
// was never saved there is nothing to erase, and the plan is stored with the records it had.
void PlannerModel::removeEdited() {
    if (std::holds_alternative<std::monostate>(draft_->record)) return;
    SchoolPlan plan = planner_.plan();
    std::visit(
        [&](const auto& record) {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (!std::is_same_v<Record, std::monostate>) PlannerEdits::remove<Record>(plan, record.id);
        },
        draft_->record);
    draft_->record = std::monostate{};
    store(std::move(plan));
}

// Drops the draft unsaved. The plan is untouched, so bump() is enough to tell the views.
void PlannerModel::closeEditor() {
    draft_->record = std::monostate{};
    bump();
}

} // namespace kobble::ui
#include "moc_PlannerModel.cpp"
