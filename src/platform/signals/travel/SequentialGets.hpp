#pragma once

#include "platform/signals/weather/HttpTransport.hpp"

#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kobble::platform {

using HttpReplyOrError = std::expected<HttpReply, HttpTransport::Error>;

// Asks `count` questions one at a time, each after the answer to the one before, and hands every
// answer over in order once the last has come: `ask(i, answer)` must call `answer` once with an
// `Answer`, and `done` is called with them all.
template <class Answer, class Ask, class Done>
void askInOrder(std::size_t count, Ask ask, Done done) {
    struct Round {
        std::size_t count;
        Ask ask;
        Done done;
        std::vector<Answer> answers;

        static void next(std::shared_ptr<Round> round) {
            const std::size_t at = round->answers.size();
            if (at == round->count) {
                round->done(std::move(round->answers));
                return;
            }
            round->ask(at, [round](Answer answer) {
                round->answers.push_back(std::move(answer));
                next(round);
            });
        }
    };
    Round::next(std::make_shared<Round>(Round{count, std::move(ask), std::move(done), {}}));
}

// GETs the addresses one at a time, through one transport.
inline void getInOrder(std::shared_ptr<HttpTransport> transport, std::vector<std::string> urls,
                       std::function<void(std::vector<HttpReplyOrError>)> done) {
    const std::size_t count = urls.size();
    askInOrder<HttpReplyOrError>(
        count,
        [transport = std::move(transport), urls = std::move(urls)](std::size_t i, auto answer) {
            transport->get(urls[i], std::move(answer));
        },
        std::move(done));
}

} // namespace kobble::platform
