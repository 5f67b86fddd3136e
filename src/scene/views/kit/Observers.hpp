#pragma once

#include <functional>
#include <map>
#include <utility>

namespace kobble::scene {

// The views watching a model: each real change of a field tells every one of them.
class Observers {
public:
    // Answers a key for `remove`.
    int add(std::function<void()> observer) {
        observers_.emplace(next_, std::move(observer));
        return next_++;
    }
    void remove(int key) { observers_.erase(key); }
    void notify() const {
        // Copied: an observer may add or remove observers.
        const auto observers = observers_;
        for (const auto& [key, observer] : observers) observer();
    }
    // Stores `value` and notifies, unless it equals what is stored.
    template <class T, class U>
    void assign(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        notify();
    }

private:
    std::map<int, std::function<void()>> observers_;
    int next_ = 0;
};

} // namespace kobble::scene
