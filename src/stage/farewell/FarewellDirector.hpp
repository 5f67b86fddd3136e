#pragma once

#include <optional>
#include <variant>
#include <vector>

namespace kobble::stage {

// The farewell scene's clock: its phases and how long each lasts, advanced by frame time, telling
// what just happened. It knows no pets, only how many truces the scene tries.
struct FarewellDirector {
    enum class Phase { announce, begging, packing, truces, goodbyes, airport, takeoff, afterglow, comeback, done };

    static constexpr double announceTime = 8;
    static constexpr double beggingTime = 25;
    static constexpr double packingTime = 30;
    static constexpr double truceTime = 12;
    static constexpr double truceAnswerAt = 6;
    static constexpr double truceBackAt = 9.5;
    static constexpr double goodbyesTime = 15;
    static constexpr double airportTime = 30;
    static constexpr double takeoffTime = 9;
    static constexpr double afterglowTime = 9;
    static constexpr double comebackTime = 9;
    // Seconds of scene time after which the scene is cut to the takeoff.
    static constexpr double cap = 240;

    struct Entered {
        Phase phase;
        bool operator==(const Entered&) const = default;
    };
    struct TruceStarted {
        int index;
        bool operator==(const TruceStarted&) const = default;
    };
    struct TruceAnswered {
        int index;
        bool operator==(const TruceAnswered&) const = default;
    };
    struct TruceEnded {
        int index;
        bool operator==(const TruceEnded&) const = default;
    };
    struct PlaneLeft {
        bool operator==(const PlaneLeft&) const = default;
    };
    struct Finished {
        bool operator==(const Finished&) const = default;
    };
    using Event = std::variant<Entered, TruceStarted, TruceAnswered, TruceEnded, PlaneLeft, Finished>;

    explicit FarewellDirector(int truces = 0) : truceCount(truces < 0 ? 0 : truces) {}

    Phase phase = Phase::announce;
    double phaseTime = 0;
    double total = 0; // scene time, not counting time the scene was held
    int truceIndex = 0;
    int answered = 0;
    bool skipped = false;
    int truceCount = 0;
    bool answeredThis = false;
    bool backThis = false;
    bool calledOff = false;

    bool operator==(const FarewellDirector&) const = default;

    double length() const;
    bool canCallOff() const { return phase < Phase::afterglow; }
    bool isOver() const { return phase == Phase::done; }
    bool planeGone() const { return !calledOff && phase > Phase::takeoff; }
    int trucesPlayed() const { return skipped ? truceCount : answered; }
    static double fullLength(int truces) { return 126 + 12.0 * truces; }

    // Time runs only while the scene is not held; a frame counts for at most a second.
    std::vector<Event> advance(double seconds, bool held = false);
    // Straight to the takeoff, unless it is already up.
    std::vector<Event> skipToEnd();
    // Straight to the comeback; none once the plane is up and gone.
    std::optional<std::vector<Event>> callOff();

private:
    void truceEvents(std::vector<Event>& events);
    void leavePhase(std::vector<Event>& events);
    void enter(Phase next, std::vector<Event>& events);
};

} // namespace kobble::stage
