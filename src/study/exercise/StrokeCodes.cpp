/*
 * Holds the stroke tables as UTF-8 literals and turns them, once, into GBK lookup maps: typed
 * keypad code to stroke name, and stroke name to code, including names that borrow another
 * stroke's code. It also keeps the pairs of names counted as one stroke and the store names
 * renamed for the exercises. Answers are compared after those pairs are folded.
 */
#include "study/exercise/StrokeCodes.h"

#include <map>
#include <utility>
#include <vector>

#include "text/Encoding.h"
#include "text/GbkSearch.h"

namespace szt {
namespace {

using Pairs = std::vector<std::pair<const char*, const char*>>;

/// Typed code → stroke.
const Pairs kTypedCodes = {
    {"8", "点"},        {"89", "横"},       {"85", "竖"},         {"84", "撇"},         {"86", "捺"},
    {"48", "提"},       {"896", "横折"},    {"895", "横撇"},      {"856", "竖折"},      {"859", "竖提"},
    {"857", "竖钩"},    {"869", "斜钩"},    {"845", "撇折"},      {"842", "撇点"},      {"8968", "横折钩"},
    {"8569", "竖弯钩"}, {"8959", "横折提"}, {"8956", "横折弯"},   {"8562", "竖折撇"},   {"895635", "横撇弯钩"},
    {"89569", "横折弯钩"}, {"85635", "竖折折钩"}, {"89562", "横折折撇"},
};
/// Names whose code is borrowed from a stroke drawn the same way on the keypad.
const Pairs kExtraCodes = {
    {"896", "竖弯"}, {"895", "横钩"}, {"857", "弯钩"}, {"869", "卧钩"}, {"895635", "横折折折钩"},
};
/// Names that mean the same stroke, made one in this order.
const Pairs kSameStrokes = {
    {"横撇弯钩", "横折折折钩"}, {"横撇", "横钩"}, {"弯钩", "竖钩"}, {"卧钩", "斜钩"}, {"竖弯", "竖折"},
};
// Each stroke-name store name paired with the exercise name that replaces it.
const Pairs kStoreNames = {{"横斜钩", "横折弯钩"}, {"横折折", "横折弯"}};

// std::less<> lets these maps be searched with a string_view without building a std::string.
struct Tables {
    std::map<std::string, std::string, std::less<>> nameOfCode, codeOfName, storeNames;
    std::vector<std::pair<std::string, std::string>> same;
    std::string dot, press;
};

const Tables& T() {
    // nameOfCode gets only the typed codes, so code 896 names 横折 and never 竖弯; codeOfName also
    // gets the extra names.
    static const Tables t = [] {
        Tables t;
        for (const auto& [code, name] : kTypedCodes) {
            t.nameOfCode.emplace(code, Utf8ToGbk(name));
            t.codeOfName.emplace(Utf8ToGbk(name), code);
        }
        for (const auto& [code, name] : kExtraCodes) t.codeOfName.emplace(Utf8ToGbk(name), code);
        for (const auto& [from, to] : kSameStrokes) t.same.emplace_back(Utf8ToGbk(from), Utf8ToGbk(to));
        for (const auto& [from, to] : kStoreNames) t.storeNames.emplace(Utf8ToGbk(from), Utf8ToGbk(to));
        t.dot = Utf8ToGbk("点");
        t.press = Utf8ToGbk("捺");
        return t;
    }();
    return t;
}

std::string OneName(std::string_view name) {
    std::string s(name);
    // The pairs are applied in list order to the whole string. 横撇弯钩 becomes 横折折折钩 before the 横撇 →
    // 横钩 pair runs; in the other order it would become 横钩弯钩.
    for (const auto& [from, to] : T().same) ReplaceAll(s, from, to);
    return s;
}

}  // namespace

// Exact match only: "8" names 点, while "9" or "8999" name nothing.
std::string StrokeNameOfTypedCode(std::string_view code) {
    const auto it = T().nameOfCode.find(code);
    return it == T().nameOfCode.end() ? std::string() : it->second;
}

// For example, 横折钩 has code 8968, so its answer is checked after 4 digits.
size_t TypedCodeLength(std::string_view expectedName) {
    const auto it = T().codeOfName.find(expectedName);
    return it == T().codeOfName.end() ? 0 : it->second.size();
}

bool SameStroke(std::string_view answer, std::string_view expected) {
    // An unrecognised stroke never answers a stroke the store does not name.
    if (answer.empty()) return false;
    // A 捺 is accepted where a 点 is expected, but not the other way round.
    if (answer == T().press && expected == T().dot) return true;
    return OneName(answer) == OneName(expected);
}

// Names not in the rename table come back unchanged.
std::string ExerciseStrokeName(std::string_view storeName) {
    const auto it = T().storeNames.find(storeName);
    return it == T().storeNames.end() ? std::string(storeName) : it->second;
}

}  // namespace szt
