#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>

namespace kobble::stage {

struct ReportTable;
struct ReportSlot;

// A handler's place on the stage's reports. The feature that holds it is heard until it lets go:
// glue classes keep theirs as their last members, so their handlers go before the rest of them. It
// may outlive the reports it was given by.
class Hearing {
public:
    Hearing() = default;
    Hearing(std::weak_ptr<ReportTable> table, std::shared_ptr<ReportSlot> slot);
    Hearing(Hearing&& other) noexcept = default;
    Hearing& operator=(Hearing&& other) noexcept;
    ~Hearing();

private:
    void release();
    std::weak_ptr<ReportTable> table_;
    std::shared_ptr<ReportSlot> slot_;
};

// How the stage tells the application what happened (reports) and asks it for decisions
// (questions), typed one struct each (see `PetReports.hpp` and its neighbours). A report goes to
// every feature that hears it, in the order they began to; one nobody hears is dropped, unless it
// names what it becomes then (`unheard()`: a whisper is said aloud). A question goes to the one
// feature that answers it, the latest to offer; unanswered it gets `Question::unanswered()`, else
// an empty `Answer`. Main thread only; every call returns at once.
class StageReports {
public:
    StageReports();
    ~StageReports();
    StageReports(const StageReports&) = delete;
    StageReports& operator=(const StageReports&) = delete;

    // Lets go of every handler: from now on the stage reports to nobody.
    void clear();

    template <class Report>
    void send(const Report& report) {
        const bool heard = deliver(typeid(Report), &report);
        if constexpr (requires { report.unheard(); }) {
            if (!heard) send(report.unheard());
        }
    }

    template <class Question>
    typename Question::Answer ask(const Question& question) {
        std::optional<typename Question::Answer> answer;
        if (consult(typeid(Question), &question, &answer)) return *std::move(answer);
        if constexpr (requires { Question::unanswered(); }) {
            return Question::unanswered();
        } else {
            return typename Question::Answer{};
        }
    }

    template <class Report, class Handler>
    [[nodiscard]] Hearing on(Handler handler) {
        return add(typeid(Report), [handler = std::move(handler)](const void* report, void*) {
            handler(*static_cast<const Report*>(report));
        });
    }

    template <class Question, class Handler>
    [[nodiscard]] Hearing answer(Handler handler) {
        using Answer = typename Question::Answer;
        return add(typeid(Question), [handler = std::move(handler)](const void* question, void* answer) {
            static_cast<std::optional<Answer>*>(answer)->emplace(handler(*static_cast<const Question*>(question)));
        });
    }

private:
    using Call = std::function<void(const void*, void*)>;
    bool deliver(std::type_index type, const void* report);
    bool consult(std::type_index type, const void* question, void* answer);
    Hearing add(std::type_index type, Call call);

    std::shared_ptr<ReportTable> table_;
};

} // namespace kobble::stage
