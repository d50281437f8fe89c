#pragma once
// An object's members in name order, whatever the document type: the order a
// sorted document (nlohmann::json, a std::map of members) iterates them in.
// For a reader that moved from such a document to Json (members in file
// order) and must keep its order: which entry wins, in which order problems
// are reported.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// (name, value) pointers into `object`, valid while it lives; `object` must be an object.
template <class J>
std::vector<std::pair<const std::string*, const J*>> MembersByName(const J& object) {
    std::vector<std::pair<const std::string*, const J*>> members;
    members.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it) members.emplace_back(&it.key(), &*it);
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
    return members;
}

}  // namespace engine
