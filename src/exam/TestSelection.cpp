#include "exam/TestSelection.h"

#include <algorithm>
#include <map>
#include <set>

namespace szt {
namespace {

/// The lesson places in the order they are asked: the outline's characters first, and of
/// each group first the ones spread evenly for a test of `wanted` characters.
std::vector<int> AskingOrder(const std::map<int, bool>& outlinedAt, size_t wanted) {
    std::vector<int> groups[2];
    for (const auto& [place, outlined] : outlinedAt) groups[outlined ? 0 : 1].push_back(place);
    std::vector<int> order;
    for (auto& group : groups) {
        const size_t take = std::min(group.size(), wanted > order.size() ? wanted - order.size() : 0);
        std::vector<bool> chosen(group.size(), false);
        for (size_t i : SpreadPlaces(group.size(), take)) {
            order.push_back(group[i]);
            chosen[i] = true;
        }
        for (size_t i = 0; i < group.size(); ++i)
            if (!chosen[i]) order.push_back(group[i]);
    }
    return order;
}

}  // namespace

std::vector<size_t> SpreadPlaces(size_t n, size_t k) {
    std::vector<size_t> places;
    k = std::min(k, n);
    for (size_t i = 0; i < k; ++i) places.push_back((2 * i + 1) * n / (2 * k));
    return places;
}

std::vector<TestQuestion> PickQuestions(const std::vector<TestQuestion>& questions, size_t count) {
    if (questions.size() <= count) return questions;
    std::map<QuestionKind, std::map<int, size_t>> bySection;  // section → place → question
    std::map<int, bool> outlinedAt;
    for (size_t i = 0; i < questions.size(); ++i) {
        bySection[questions[i].kind].emplace(questions[i].position, i);
        outlinedAt[questions[i].position] = outlinedAt[questions[i].position] || questions[i].outlined;
    }
    const std::vector<int> order = AskingOrder(outlinedAt, count);
    std::set<int> asked;
    std::vector<bool> taken(questions.size(), false);
    size_t picked = 0;
    // A section's turn: the first character in asking order it has a question on that is
    // not yet taken, a new one as long as `fresh`.
    auto turn = [&](const std::map<int, size_t>& section, bool fresh) {
        for (int place : order) {
            auto it = section.find(place);
            if (it == section.end() || taken[it->second] || (fresh && asked.count(place))) continue;
            taken[it->second] = true;
            asked.insert(place);
            ++picked;
            return true;
        }
        return false;
    };
    for (bool fresh : {true, false}) {
        for (bool any = true; any && picked < count;) {
            any = false;
            for (const auto& [kind, section] : bySection)
                if (picked < count && turn(section, fresh)) any = true;
        }
    }
    std::vector<TestQuestion> result;
    for (size_t i = 0; i < questions.size(); ++i)
        if (taken[i]) result.push_back(questions[i]);
    return result;
}

}  // namespace szt
