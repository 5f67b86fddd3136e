/*
 * Gathers the concrete rules into one list of makers and builds rule objects from it for two uses.
 * `all` makes a new set at each call and gives it to the caller, so what a rule remembers between
 * evaluations belongs to that set. `declared` answers from a set of its own, shared by its
 * callers, and hands out const pointers, which allow questions such as `sources` and `preview` but
 * not `evaluate` or `recall`. Both find a rule by the id it reports itself; a rule class takes
 * part only once its maker is in the list.
 */
#include "helpers/rules/HelperRules.hpp"

#include "helpers/rules/coding/AgentRule.hpp"
#include "helpers/rules/coding/BuildRule.hpp"
#include "helpers/rules/coding/CommandRule.hpp"
#include "helpers/rules/creating/ExportRule.hpp"
#include "helpers/rules/creating/LiveRule.hpp"
#include "helpers/rules/creating/LongLiveRule.hpp"
#include "helpers/rules/creating/MemoryRule.hpp"
#include "helpers/rules/creating/PostRule.hpp"
#include "helpers/rules/creating/RecordingRule.hpp"
#include "helpers/rules/day/BackupRule.hpp"
#include "helpers/rules/day/BriefRule.hpp"
#include "helpers/rules/day/DailyResetRule.hpp"
#include "helpers/rules/day/RemindRule.hpp"
#include "helpers/rules/device/AccessoryRule.hpp"
#include "helpers/rules/device/BatteryHealthRule.hpp"
#include "helpers/rules/device/BatteryRule.hpp"
#include "helpers/rules/device/ChargerRule.hpp"
#include "helpers/rules/device/DiskRule.hpp"
#include "helpers/rules/device/DockRule.hpp"
#include "helpers/rules/device/DownloadsRule.hpp"
#include "helpers/rules/device/DownloadsSizeRule.hpp"
#include "helpers/rules/device/DriveRule.hpp"
#include "helpers/rules/device/HotRule.hpp"
#include "helpers/rules/device/RestartRule.hpp"
#include "helpers/rules/device/VpnRule.hpp"
#include "helpers/rules/focus/FocusGuardRule.hpp"
#include "helpers/rules/focus/FocusRule.hpp"
#include "helpers/rules/gaming/HotGameRule.hpp"
#include "helpers/rules/habits/CountdownRule.hpp"
#include "helpers/rules/habits/HabitRule.hpp"
#include "helpers/rules/gaming/LagRule.hpp"
#include "helpers/rules/gaming/LimitRule.hpp"
#include "helpers/rules/gaming/NightRule.hpp"
#include "helpers/rules/gaming/PadRule.hpp"
#include "helpers/rules/gaming/SessionRule.hpp"
#include "helpers/rules/gaming/SquadRule.hpp"
#include "helpers/rules/meetings/BackToBackRule.hpp"
#include "helpers/rules/meetings/HeadsUpRule.hpp"
#include "helpers/rules/meetings/RunningOverRule.hpp"
#include "helpers/rules/meetings/TimeCheckRule.hpp"
#include "helpers/rules/outside/OfflineRule.hpp"
#include "helpers/rules/outside/SunsetRule.hpp"
#include "helpers/rules/outside/TimeZonesRule.hpp"
#include "helpers/rules/outside/WeatherRule.hpp"
#include "helpers/rules/planning/AfterClassRule.hpp"
#include "helpers/rules/planning/FreeBlockRule.hpp"
#include "helpers/rules/planning/PackRule.hpp"
#include "helpers/rules/planning/WeekAheadRule.hpp"
#include "helpers/rules/rhythm/GlanceRule.hpp"
#include "helpers/rules/rhythm/LunchRule.hpp"
#include "helpers/rules/rhythm/TomorrowRule.hpp"
#include "helpers/rules/rhythm/WaterRule.hpp"
#include "helpers/rules/school/ClassRule.hpp"
#include "helpers/rules/school/CramRule.hpp"
#include "helpers/rules/school/ExamRule.hpp"
#include "helpers/rules/school/HomeworkRule.hpp"
#include "helpers/rules/school/StudyRule.hpp"
#include "helpers/rules/travel/AnniversaryRule.hpp"
#include "helpers/rules/travel/FlightRule.hpp"
#include "helpers/rules/travel/ParcelRule.hpp"
#include "helpers/rules/travel/RatesRule.hpp"
#include "helpers/rules/travel/TravelRule.hpp"
#include "helpers/rules/web/FactRule.hpp"
#include "helpers/rules/web/FollowRule.hpp"
#include "helpers/rules/web/NewsRule.hpp"
#include "helpers/rules/web/ScoresRule.hpp"
#include "helpers/rules/web/SiteRule.hpp"
#include "helpers/rules/web/StatusRule.hpp"
#include "helpers/rules/wellbeing/BedtimeRule.hpp"
#include "helpers/rules/wellbeing/BreakRule.hpp"
#include "helpers/rules/wellbeing/EyesRule.hpp"
#include "helpers/rules/work/DueRule.hpp"
#include "helpers/rules/work/LateRule.hpp"
#include "helpers/rules/work/RecapRule.hpp"
#include "helpers/rules/work/ReportRule.hpp"
#include "helpers/rules/work/WrapRule.hpp"

#include <functional>

namespace kobble::helpers {

namespace {

using MakeRule = std::function<std::unique_ptr<HelperRule>()>;

// Gives the rule classes makers of one and the same signature, so that they fit in one list.
// `Rule` must derive from `HelperRule` and be constructible without arguments. The pointer is
// converted to the base class on return, and deleting through it is sound because the base
// destructor is virtual.
template <class Rule>
std::unique_ptr<HelperRule> newRule() {
    return std::make_unique<Rule>();
}

// Each rule adds its maker here, in the order of the helper catalogue, when it is written.
const std::vector<MakeRule>& ruleMakers() {
    // Built once, at the first call. The list holds makers rather than rules because each call of
    // `all` needs objects of its own; makers can also be copied out of a braced list, which
    // `unique_ptr` cannot. The order here does not reach the callers, since a `RuleMap` is sorted
    // by id; it matters only between two rules with the same id.
    static const std::vector<MakeRule> makers{
        // device
        newRule<BatteryRule>,
        newRule<ChargerRule>,
        newRule<BatteryHealthRule>,
        newRule<AccessoryRule>,
        newRule<HotRule>,
        newRule<DiskRule>,
        newRule<DownloadsSizeRule>,
        newRule<DownloadsRule>,
        newRule<DriveRule>,
        newRule<DockRule>,
        newRule<RestartRule>,
        // outside
        newRule<OfflineRule>,
        newRule<TimeZonesRule>,
        newRule<SunsetRule>,
        newRule<WeatherRule>,
        // day
        newRule<RemindRule>,
        newRule<BriefRule>,
        newRule<DailyResetRule>,
        newRule<BackupRule>,
        // rhythm
        newRule<TomorrowRule>,
        newRule<GlanceRule>,
        newRule<CountdownRule>,
        newRule<HabitRule>,
        newRule<WaterRule>,
        newRule<LunchRule>,
        // wellbeing
        newRule<BreakRule>,
        newRule<EyesRule>,
        newRule<BedtimeRule>,
        // meetings
        newRule<HeadsUpRule>,
        newRule<TimeCheckRule>,
        newRule<BackToBackRule>,
        newRule<RunningOverRule>,
        // planning
        newRule<WeekAheadRule>,
        newRule<FreeBlockRule>,
        newRule<PackRule>,
        newRule<AfterClassRule>,
        // focus
        newRule<VpnRule>,
        newRule<FocusRule>,
        newRule<FocusGuardRule>,
        // work
        newRule<DueRule>,
        newRule<WrapRule>,
        newRule<ReportRule>,
        newRule<LateRule>,
        newRule<RecapRule>,
        // school
        newRule<ClassRule>,
        newRule<HomeworkRule>,
        newRule<StudyRule>,
        newRule<ExamRule>,
        newRule<CramRule>,
        // gaming
        newRule<SessionRule>,
        newRule<LimitRule>,
        newRule<NightRule>,
        newRule<PadRule>,
        newRule<LagRule>,
        newRule<HotGameRule>,
        newRule<SquadRule>,
        // coding
        newRule<BuildRule>,
        newRule<CommandRule>,
        newRule<AgentRule>,
        // creating
        newRule<MemoryRule>,
        newRule<ExportRule>,
        newRule<RecordingRule>,
        newRule<LiveRule>,
        newRule<LongLiveRule>,
        newRule<PostRule>,
        // web
        newRule<SiteRule>,
        newRule<NewsRule>,
        newRule<FactRule>,
        newRule<FollowRule>,
        newRule<ScoresRule>,
        newRule<StatusRule>,
        // travel
        newRule<AnniversaryRule>,
        newRule<RatesRule>,
        newRule<RateWatchRule>,
        newRule<TravelRule>,
        newRule<FlightRule>,
        newRule<ParcelRule>,
    };
    // The list is static, so the reference stays good after the return.
    return makers;
}

} // namespace

// Runs each maker once, so two calls share no rule object. The rules come back fresh: taking up
// texts kept from an earlier run through `recall` is left to the caller.
RuleMap HelperRules::all() {
    RuleMap rules;
    for (const MakeRule& make : ruleMakers()) {
        std::unique_ptr<HelperRule> rule = make();
        // The id is read while `rule` still owns the object, since the pointer is given away in
        // the next step. The map gets its own copy as key and does not depend on the text behind
        // the view.
        const std::string id(rule->id());
        // `emplace` does not replace: if two rules reported the same id, the one earlier in the
        // list would stay and the later one would be destroyed, with no error.
        rules.emplace(id, std::move(rule));
    }
    return rules;
}

// For questions about a rule that need no running instance. The object returned is not one of
// those `all` gave out, so it knows nothing of their state. An unknown id gives null, which the
// caller has to check.
const HelperRule* HelperRules::declared(std::string_view id) {
    // Made at the first call and not changed afterwards, so the pointers handed out stay valid
    // until the program ends; the caller must not delete them. The language guarantees that this
    // runs once even when threads arrive together.
    static const RuleMap rules = all();
    // `RuleMap` compares with `std::less<>`, so the view is looked up as it is, without making a
    // string.
    const auto found = rules.find(id);
    return found == rules.end() ? nullptr : found->second.get();
}

} // namespace kobble::helpers
