#pragma once

#include "content/text/ContentRules.hpp"
#include "content/catalogs/FixedList.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

struct ContentBundle;

// Cross-checks a whole content bundle and reports readable issues. It only reads the bundle and
// never fails: every finding is one issue, and every check runs whatever the others found.
// Every operation is a pure function and may run on any thread.
struct ContentValidator {
    ContentValidator() = delete;

    // One finding: the content file ("helpers.json", or "lines" for line entries), where in it
    // (an id or a dotted path), and what is wrong, in English.
    struct Issue {
        std::string file;
        std::string location;
        std::string message;

        bool operator==(const Issue&) const = default;
        template <class Self = Issue>
        static constexpr auto fields() {
            return core::fields(core::field("file", &Self::file), core::field("location", &Self::location),
                                core::field("message", &Self::message));
        }
        // "file › location: message"; the pack check compares issues by this text.
        std::string description() const;
    };
    using Issues = std::vector<Issue>;
    using Names = std::set<std::string>;
    using IDs = std::set<std::string, std::less<>>;

    // What the pass computes once and hands to its steps.
    struct Lookups {
        Names petNames;
        IDs traitIDs;
        IDs kindIDs;
        IDs groupIDs;
    };

    // The signal sources a helper may list.
    static constexpr FixedList knownSources{
        "power",       "cpu",         "thermal",     "disk",      "network",   "latency",       "volumes",
        "downloads",   "folder",      "calendar",    "reminders", "idle",      "frontApp",      "appRunning",
        "fullScreen",  "call",        "controller",  "weather",   "location",  "uptime",        "memory",
        "site",        "windowCount", "appearance",  "clock",     "userInput", "urlScheme",     "intents",
        "feeds",       "scores",      "accessories", "displays",  "vpn",       "downloadsSize", "contacts",
        "focusStatus", "rates",       "flights",     "parcels",   "status",    "follows"};
    // The delivery styles a helper may default to.
    static constexpr FixedList deliveryStyles{"peek", "walkIn", "runIn", "banner", "newsflash", "call"};
    // The moods a line entry or a surprise step may name.
    static constexpr FixedList moods{"neutral", "happy", "angry", "sad", "love", "sus"};
    // The memory kinds a story effect may record.
    static constexpr FixedList memoryKinds{
        "sideTaken", "fight",   "heist",   "pettedALot",   "movedIn",   "cameHome",   "brb",
        "treat",     "sprayed", "thrown",  "eventPick",    "makeUp",    "peacemaker", "crush",
        "napPile",   "stray",   "jealous", "coldShoulder", "rare",      "checkIn",    "prank",
        "rehearsal", "visit",   "talk",    "learned",      "groupHang", "beef",       "waited",
        "gift",      "opp",     "chat",    "sellout",      "crew",      "show",       "gossip",
        "truce",     "borrow",  "caseFile"};
    // The scenes and line pools the borrowing system plays.
    static constexpr FixedList borrowScenes{"borrow.no",          "borrow.fine", "borrow.damaged.angry",
                                            "borrow.damaged.sad", "borrow.late", "loan.report"};
    static constexpr FixedList borrowLines{"loan.complain", "loan.report.open", "loan.back", "loan.relief",
                                           "loan.thanks",   "loan.grumble",     "loan.gift"};
    // The line pools the chases and the laser game speak from.
    static constexpr FixedList chaseLines{
        "chase.stalk", "chase.flee",    "chase.caught",  "chase.escaped", "chase.tired",     "chase.pointer",
        "chase.miss",  "chase.juke",    "chase.overshoot", "chase.daring", "chase.leap",     "chase.toohigh",
        "chase.wallchase", "chase.nope", "chase.lost",   "chase.sneak",   "chase.decoy",     "chase.fakenap",
        "chase.poke",  "chase.peek",    "chase.peel",    "chase.slip",    "chase.rescue",    "chase.robbed",
        "chase.saved", "laser.chase",   "laser.gone"};
    // The line pools the wild visitors and the pets around them speak from.
    static constexpr FixedList oppLines{
        "opp.arrive.lion", "opp.arrive.tiger", "opp.arrive.trex", "opp.arrive.fox", "opp.arrive.croc",
        "opp.arrive.bull", "opp.leave",        "opp.shooed",      "opp.gone",       "opp.robbed",
        "opp.knocked",     "opp.chased",       "opp.spot",        "opp.stand",      "opp.ran",
        "opp.team",        "imposter.hello",   "imposter.reveal", "imposter.greet", "imposter.sus",
        "imposter.run"};
    // The line pools the onlookers of trouble speak from.
    static constexpr FixedList bystanderLines{
        "bystander.cheer.any", "bystander.cheer.run", "bystander.cheer.chase", "bystander.join",
        "bystander.block",     "bystander.duck",      "bystander.peek",        "bystander.film.video",
        "bystander.film.photo", "bystander.film.live", "bystander.callout",    "bystander.dial",
        "bystander.stepin",    "bystander.calmed",    "bystander.nolisten",    "bystander.after",
        "bystander.rumor"};
    // The line pools the giggles scene speaks and whispers from.
    static constexpr FixedList gigglesLines{"giggles.open",   "giggles.ask",     "giggles.spill",  "giggles.pass",
                                            "giggles.burst",  "giggles.fit",     "giggles.recover", "giggles.caught",
                                            "giggles.back",   "giggles.welcome"};
    // The line pools the case, police and court scenes speak from.
    static constexpr FixedList caseLines{"case.storm",
                                         "case.call",
                                         "case.arrive",
                                         "case.answer.a",
                                         "case.question.b",
                                         "case.answer.b",
                                         "case.think",
                                         "case.verdict.dismissed",
                                         "case.verdict.warning",
                                         "case.verdict.timeout",
                                         "case.verdict.settled",
                                         "case.verdict.backfired",
                                         "case.dismissed.a",
                                         "case.dismissed.b",
                                         "case.warning.a",
                                         "case.warning.b",
                                         "case.timeout.a",
                                         "case.timeout.b",
                                         "case.settled.a",
                                         "case.settled.b",
                                         "case.backfired.a",
                                         "case.backfired.b",
                                         "case.report.open",
                                         "case.ruling.open",
                                         "case.sortout",
                                         "timeout.sulk",
                                         "timeout.over",
                                         "timeout.letout",
                                         "timeout.cheer",
                                         "timeout.companion",
                                         "police.arrive.partner",
                                         "police.air",
                                         "police.partner.after",
                                         "police.truck",
                                         "police.arrive.slow",
                                         "police.sigh",
                                         "police.know.menace",
                                         "police.know.good",
                                         "police.know.alarm",
                                         "fuss.storm",
                                         "fuss.film",
                                         "fuss.answer.b",
                                         "fuss.dismiss",
                                         "fuss.demand",
                                         "fuss.sergeant",
                                         "fuss.verdict",
                                         "fuss.last",
                                         "court.arrive",
                                         "court.open",
                                         "court.know",
                                         "court.charge",
                                         "court.audience.murmur",
                                         "court.audience.gasp",
                                         "court.audience.cheer",
                                         "court.think",
                                         "court.rule.secondChance",
                                         "court.rule.service",
                                         "court.rule.grounded",
                                         "court.close",
                                         "court.accused.secondChance",
                                         "court.accused.service",
                                         "court.accused.grounded",
                                         "court.reporter",
                                         "court.officer.secondChance",
                                         "court.officer.service",
                                         "court.officer.grounded",
                                         "service.sulk",
                                         "service.over",
                                         "service.letout",
                                         "service.cheer",
                                         "grounded.sulk",
                                         "grounded.over",
                                         "grounded.letout",
                                         "court.welcome",
                                         "court.thanks"};

    // The whole pass, in its fixed step order.
    static Issues validate(const ContentBundle& bundle);
    static Lookups lookups(const ContentBundle& bundle);

    // Steps of the pass, numbered in its order. The numbers missing are the steps of classes of
    // their own: the surprises' (12 to 14, SurpriseChecks), the cases' (17, CaseChecks) and the
    // shows' (24, ShowChecks). The rules every text keeps are TextChecks'.

    static Issues helperIssues(const ContentBundle& bundle, const Lookups& lookups);                     // 1
    static Issues kindIssues(const ContentBundle& bundle, const Lookups& lookups);                       // 2
    static Issues relationIssues(const ContentBundle& bundle, const Lookups& lookups);                   // 3
    static Issues collectionIssues(const ContentBundle& bundle);                                         // 4
    static Issues pairAffinityIssues(const ContentBundle& bundle, const Lookups& lookups);               // 5
    static Issues zidaIssues(const ContentBundle& bundle, const Lookups& lookups);                       // 6
    static Issues strayIssues(const ContentBundle& bundle, const Lookups& lookups);                      // 7
    static Issues eventIssues(const ContentBundle& bundle);                                              // 8
    static Issues factIssues(const ContentBundle& bundle);                                               // 9
    static Issues cosmeticIssues(const ContentBundle& bundle);                                           // 10
    static Issues beatIssues(const ContentBundle& bundle, const Lookups& lookups);                       // 11
    static Issues belongingTextIssues(const ContentBundle& bundle);                                      // 15
    static Issues belongingIssues(const ContentBundle& bundle, const IDs& traitIDs, const IDs& kindIDs); // 16
    static Issues serviceIssues(const ContentBundle& bundle);                                            // 18
    static Issues lineIssues(const ContentBundle& bundle, const Lookups& lookups);                       // 19
    static Issues alertStyleIssues(const ContentBundle& bundle);                                         // 20
    static Issues motionIssues(const ContentBundle& bundle);                                             // 21
    static Issues celebrationIssues(const ContentBundle& bundle);                                        // 22
    static Issues deliveryIssues(const ContentBundle& bundle);                                           // 23
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::ContentValidator::Issue);
