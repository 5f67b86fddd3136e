#include "helpers/rules/FiredSet.hpp"

namespace kobble::helpers {

bool FiredSet::once(const std::string& key) {
    if (!keys.insert(key).second) return false;
    order.push_back(key);
    if (order.size() > capacity) {
        keys.erase(order.front());
        order.pop_front();
    }
    return true;
}

} // namespace kobble::helpers
