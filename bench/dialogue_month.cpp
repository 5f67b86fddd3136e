#include "Smoke.hpp"

#include "brain/mind/Adoption.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/behavior/BehaviorPlanner.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Translations.hpp"
#include "dialogue/DialogueService.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

// Four weeks of speech of a household, 8 hours of use a day with two pets out, through the real
// behaviour planner and the real dialogue service (its recent-line memory included). Every pair of
// the starting pets takes its turn; the counters are the worst over the pairs.
//
// What the program itself decides runs as it does on the desktop: a pet chooses its next action
// when the last one has ended and at least U(2, 5) s have passed, and a new pet day gives it 40
// energy; a sit says "idle" 1 time in 12, a nap "nap.start" 1 in 6, a pointer chase always
// "chase.pointer"; the day's first greeting is "greeting.morning"; a drop-in comes about once an
// hour (never within 20 minutes of the last, then 1 in 40 a minute), stays 3 to 6 minutes and
// says "dropin.hello" or "dropin.trouble" and then "dropin.bye"; only the first two treats of a
// pet's day say "treat".
//
// What the user does is assumed: minutes of typing (35 %), of a pointer that moved within 3 s
// (30 %) and of reading (35 %); four returns a day after a break, a quarter of them after a brb;
// twelve pettings a day, a quarter of them three in a row (the third says "petted.alot"); a treat
// for a pet twice a day; six throws a day; and the alerts that are on by default as often as a
// busy week brings them.

constexpr int useHours = 8;
constexpr int firstHour = 9;
constexpr int dayCount = 28;
constexpr double daySeconds = useHours * 3600.0;

struct Alert {
    const char* key;
    int perWeek;
    std::map<std::string, std::string> params;
};

const std::vector<Alert>& defaultAlerts() {
    static const std::vector<Alert> alerts{
        {"helper.remind", 14, {{"time", "3:00 PM"}}},
        {"helper.heads", 28, {{"minutes", "10"}}},
        {"helper.time", 28, {}},
        {"helper.cmd", 28, {}},
        {"helper.batt", 7, {{"level", "20"}}},
        {"helper.news", 21, {}},
        {"helper.focus", 14, {}},
        {"helper.brk", 21, {{"minutes", "50"}}},
    };
    return alerts;
}

const std::vector<std::string>& everydayPools() {
    static const std::vector<std::string> pools{
        "idle",          "nap.start",     "chase.pointer",    "petted",  "petted.alot",
        "treat",         "picked.up",     "landed",           "greeting.back", "greeting.morning",
        "brb.back",      "dropin.hello",  "dropin.trouble",   "dropin.bye"};
    return pools;
}

// One line heard: the pool, the line as written, the day and the seconds of use into that day.
struct Heard {
    std::string pool;
    std::string line;
    int day;
    double second;
};

// A walk to somewhere else on the desktop and the short sit on arrival: a little over half the
// walks stay on the pet's own surface (up to 400 points away, at about 55 points a second), the
// rest cross to another one.
double walk(core::PCG32& random) {
    const double there = random.chance(0.55) ? random.doubleIn(0, 7) : random.doubleIn(6, 20);
    return there + random.doubleIn(2, 5);
}

// Seconds until the pet may choose again after starting the action.
double busyFor(const brain::BehaviorAction& action, core::PCG32& random) {
    using namespace brain::action;
    if (action.is<Nap>()) return std::max(30.0, random.doubleIn(25, 120));
    if (action.is<Sit>()) return random.doubleIn(3, 8);
    if (action.is<Groom>()) return random.doubleIn(2, 4);
    if (action.is<LookAtPointer>() || action.is<ChasePointer>()) return 2;
    if (action.is<SitOnWindowCorner>()) return walk(random) + 60;
    return walk(random);
}

// Ids counted from 1, so that every run makes the same household and draws.
core::Uuid counted(int n) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[14] = static_cast<std::uint8_t>(n >> 8);
    bytes[15] = static_cast<std::uint8_t>(n);
    return core::Uuid(bytes);
}

class Month {
public:
    Month(std::shared_ptr<const content::ContentBundle> bundle, const content::DefaultPetDefinition& first,
          const content::DefaultPetDefinition& second, const content::DefaultPetDefinition& visitor, std::uint64_t seed)
        : clock_(std::make_shared<brain::ManualClock>(core::Date::fromSeconds(1704704400),
                                                      *core::Calendar::inTimeZone("UTC"))),
          brain_(brain::Household::make(counted(0xFFF), clock_->now()), bundle, clock_,
                 [n = 0]() mutable { return counted(++n); }),
          service_(bundle, false, seed), random_(core::PCG32::seeded(seed, 7)) {
        for (const auto* definition : {&first, &second}) {
            brain::Pet pet = brain::adoption::makePet(brain_, *definition);
            out_.push_back(pet.id);
            brain::adoption::addPet(brain_, pet, true);
        }
        brain::Pet guest = brain::adoption::makePet(brain_, visitor);
        visitor_ = guest.id;
        brain::adoption::addPet(brain_, guest, false);
        for (const auto& pet : brain_.household.zida) names_[pet.id] = pet.name;
    }

    std::vector<Heard> run(int days) {
        for (int day = 0; day < days; ++day) runDay(day);
        return std::move(heard_);
    }

private:
    const brain::Pet& pet(const core::Uuid& id) const { return brain_.household.zida[*brain_.household.index(id)]; }

    void say(const std::string& pool, const core::Uuid& speaker, int day, double second,
             const std::map<std::string, std::string>& params = {}) {
        const int hour = firstHour + static_cast<int>(second / 3600);
        if (!service_.line({pool, params}, &pet(speaker), names_, hour)) return;
        heard_.push_back({pool, service_.recent().back(), day, second});
    }

    const core::Uuid& anyOut() { return out_[random_.next32() % out_.size()]; }

    // A chance spread evenly over the seconds of a day.
    bool perDay(double times) { return random_.chance(times / daySeconds); }

    void runDay(int day) {
        // A new pet day gives every pet 40 energy.
        for (auto& pet : brain_.household.zida) pet.energy = std::min(100.0, pet.energy + 40);
        std::vector<double> next(out_.size(), 0);
        std::map<core::Uuid, int> treats;
        double lastDropIn = -1e9;
        double dropInEnds = -1;
        bool dropInTrouble = false;
        say("greeting.morning", anyOut(), day, 3);
        for (double t = 0; t < daySeconds; t += 1) {
            if (static_cast<long>(t) % 60 == 0) minute(t, lastDropIn, dropInEnds, dropInTrouble, day);
            if (dropInEnds >= 0 && t >= dropInEnds) {
                say("dropin.bye", visitor_, day, t);
                dropInEnds = -1;
            }
            for (std::size_t i = 0; i < out_.size(); ++i) {
                if (t < next[i]) continue;
                next[i] = t + choose(out_[i], day, t);
            }
            user(day, t, treats);
        }
        if (dropInEnds >= 0) say("dropin.bye", visitor_, day, daySeconds);
    }

    void minute(double t, double& lastDropIn, double& dropInEnds, bool& trouble, int day) {
        const double roll = random_.unit();
        brain_.context.typing = roll < 0.35;
        brain_.context.pointerMovedRecently = roll >= 0.35 && roll < 0.65;
        if (dropInEnds >= 0 || (t - lastDropIn) / 60 < 20 || !random_.chance(1.0 / 40)) return;
        lastDropIn = t;
        dropInEnds = t + random_.doubleIn(180, 360);
        trouble = random_.chance(0.25);
        say(trouble ? "dropin.trouble" : "dropin.hello", visitor_, day, t + 3);
    }

    double choose(const core::Uuid& id, int day, double t) {
        brain::BehaviorPlanner::Situation situation{.outZida = out_, .windowCount = 3};
        const auto action = planner_.choose(pet(id), brain_, situation, random_);
        brain::BehaviorPlanner::spendEnergy(brain_.household, id, action);
        const double busy = busyFor(action, random_);
        if (action.is<brain::action::Sit>() && random_.next32() % 12 == 0) say("idle", id, day, t);
        if (action.is<brain::action::Nap>() && random_.next32() % 6 == 0) say("nap.start", id, day, t);
        if (action.is<brain::action::ChasePointer>()) say("chase.pointer", id, day, t);
        return std::max(busy, random_.doubleIn(2, 5));
    }

    void user(int day, double t, std::map<core::Uuid, int>& treats) {
        if (perDay(4)) say(random_.chance(0.25) ? "brb.back" : "greeting.back", anyOut(), day, t);
        if (perDay(9)) say("petted", anyOut(), day, t);
        if (perDay(3)) {
            const auto& petted = anyOut();
            say("petted", petted, day, t);
            say("petted", petted, day, t + 1);
            say("petted.alot", petted, day, t + 2);
        }
        if (perDay(4)) {
            const auto& fed = anyOut();
            if (treats[fed]++ < 2) say("treat", fed, day, t);
        }
        if (perDay(6)) {
            const auto& thrown = anyOut();
            say("picked.up", thrown, day, t);
            say("landed", thrown, day, t + 2);
        }
        for (const auto& alert : defaultAlerts()) {
            if (perDay(alert.perWeek / 7.0)) say(alert.key, anyOut(), day, t, alert.params);
        }
    }

    std::shared_ptr<brain::ManualClock> clock_;
    brain::Brain brain_;
    dialogue::DialogueService service_;
    brain::BehaviorPlanner planner_;
    core::PCG32 random_;
    std::vector<core::Uuid> out_;
    core::Uuid visitor_;
    brain::PetNames names_;
    std::vector<Heard> heard_;
};

// The figures of one pool over the month.
struct PoolFigures {
    std::size_t heard = 0;
    std::map<std::string, std::vector<int>> perDay; // line -> times heard on each day
    std::vector<double> firstRepeats;               // hours of use into each day until a line came back
};

std::map<std::string, PoolFigures> figuresOf(const std::vector<Heard>& heard, int days) {
    const auto dayCount = static_cast<std::size_t>(days);
    std::map<std::string, PoolFigures> pools;
    std::map<std::string, std::set<std::string>> heardToday;
    int today = -1;
    for (const auto& h : heard) {
        if (h.day != today) {
            today = h.day;
            heardToday.clear();
        }
        auto& pool = pools[h.pool];
        ++pool.heard;
        auto& counts = pool.perDay[h.line];
        counts.resize(dayCount);
        ++counts[static_cast<std::size_t>(h.day)];
        // A day without a repeat counts as the whole day of use.
        pool.firstRepeats.resize(dayCount, -1);
        auto& repeat = pool.firstRepeats[static_cast<std::size_t>(h.day)];
        if (!heardToday[h.pool].insert(h.line).second && repeat < 0) repeat = h.second / 3600;
    }
    for (auto& [key, pool] : pools)
        for (auto& repeat : pool.firstRepeats)
            if (repeat < 0) repeat = useHours;
    return pools;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// How often a line was heard in spans of `span` days: the mean and the busiest span.
struct Often {
    double mean = 0;
    int busiest = 0;
};

Often oftenOf(const std::vector<int>& counts, std::size_t span) {
    Often often;
    int total = 0;
    for (std::size_t start = 0; start < counts.size(); start += span) {
        int inSpan = 0;
        for (std::size_t d = start; d < std::min(counts.size(), start + span); ++d) inSpan += counts[d];
        often.busiest = std::max(often.busiest, inSpan);
        total += inSpan;
    }
    if (!counts.empty()) often.mean = static_cast<double>(total) * static_cast<double>(span) / static_cast<double>(counts.size());
    return often;
}

// The most-heard line's mean and the busiest span of any line of the pool.
Often topOf(const PoolFigures& pool, std::size_t span) {
    Often top;
    for (const auto& [line, counts] : pool.perDay) {
        const Often often = oftenOf(counts, span);
        top.mean = std::max(top.mean, often.mean);
        top.busiest = std::max(top.busiest, often.busiest);
    }
    return top;
}

void MonthOfLines(benchmark::State& state) {
    const auto loaded = content::ContentBundle::load(KOBBLE_SOURCE_DIR "/content", content::Translations::english(), nullptr);
    if (!loaded) {
        state.SkipWithError("the content did not load");
        return;
    }
    const auto bundle = std::make_shared<const content::ContentBundle>(*loaded);
    const auto& starters = bundle->zida.zida;
    const int days = bench::sized(dayCount, 1);
    const std::size_t pairs = bench::sized(starters.size() / 2, std::size_t{1});

    double worstPerDay = 0;
    double shortestRepeat = useHours;
    double worstPerWeek = 0;
    for (auto _ : state) {
        for (std::size_t p = 0; p < pairs; ++p) {
            const auto& a = starters[2 * p];
            const auto& b = starters[2 * p + 1];
            const auto& guest = starters[(2 * p + 2) % starters.size()];
            Month month(bundle, a, b, guest, 0x5eed + p);
            const auto pools = figuresOf(month.run(days), days);
            std::printf("\n%s and %s, %d days of %d hours\n", a.name.c_str(), b.name.c_str(), days, useHours);
            std::printf("%-18s %6s %6s %9s %9s %12s   (targets: <= 2 a day, >= 2 h)\n", "everyday pool", "lines",
                        "a day", "top/day", "top day", "1st repeat h");
            for (const auto& key : everydayPools()) {
                const auto found = pools.find(key);
                if (found == pools.end()) continue;
                const auto& pool = found->second;
                const Often top = topOf(pool, 1);
                const double repeat = median(pool.firstRepeats);
                std::printf("%-18s %6zu %6.1f %9.2f %9d %12.2f\n", key.c_str(), pool.perDay.size(),
                            static_cast<double>(pool.heard) / days, top.mean, top.busiest, repeat);
                worstPerDay = std::max(worstPerDay, top.mean);
                shortestRepeat = std::min(shortestRepeat, repeat);
            }
            std::printf("%-18s %6s %6s %9s %9s   (target: <= 3 a week)\n", "alert", "lines", "a week", "top/week",
                        "top week");
            for (const auto& alert : defaultAlerts()) {
                const auto found = pools.find(alert.key);
                if (found == pools.end()) continue;
                const auto& pool = found->second;
                const Often top = topOf(pool, 7);
                std::printf("%-18s %6zu %6.1f %9.2f %9d\n", alert.key, pool.perDay.size(),
                            static_cast<double>(pool.heard) * 7 / days, top.mean, top.busiest);
                worstPerWeek = std::max(worstPerWeek, top.mean);
            }
            std::printf("each line, times heard: mean a day / busiest day (alerts: a week / busiest week)\n");
            for (const auto& [key, pool] : pools) {
                const std::size_t span = key.starts_with("helper.") ? 7 : 1;
                for (const auto& [line, counts] : pool.perDay) {
                    const Often often = oftenOf(counts, span);
                    std::printf("  %-18s %5.2f %3d  %s\n", key.c_str(), often.mean, often.busiest, line.c_str());
                }
            }
        }
    }
    state.counters["top_line_a_day"] = worstPerDay;
    state.counters["target_top_line_a_day"] = 2;
    state.counters["shortest_median_first_repeat_h"] = shortestRepeat;
    state.counters["least_shortest_median_first_repeat_h"] = 2;
    state.counters["top_alert_line_a_week"] = worstPerWeek;
    state.counters["target_alert_line_a_week"] = 3;
}
BENCHMARK(MonthOfLines)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
