#include "CharacterTable.h"

#include <algorithm>
#include <tuple>

#include "ReadingUse.h"
#include "text/Encoding.h"

namespace szt::datagen {

std::string PrecomposedReading(std::string reading) {
    // Unihan writes the tones of the syllabic nasals with combining marks; GBK has them precomposed.
    static const std::pair<const char*, const char*> kForms[] = {
        {"n\u0301", "ń"}, {"n\u030C", "ň"}, {"n\u0300", "ǹ"}, {"m\u0301", "ḿ"}};
    for (const auto& [from, to] : kForms)
        for (size_t p; (p = reading.find(from)) != std::string::npos;) reading.replace(p, std::string(from).size(), to);
    return reading;
}

std::string SchoolStrokeName(const std::string& sourceName) {
    std::string name = sourceName.substr(0, sourceName.find('|'));
    if (name == "点2") return "提";
    return name;
}

int TeachingGrade(const CharacterEntry& e) {
    if (e.grade > 0) return e.grade;
    if (e.frequencyRank <= 0) return 7;
    return std::min(7, 1 + (e.frequencyRank - 1) / 500);
}

CharacterTable::CharacterTable(const TextSources& sources) {
    const auto use = CountReadingUse(sources);
    for (const auto& [ch, u] : sources.unihan) {
        // 鄹 is the program's mask character: with a record of its own, every masked stretch of
        // a lesson would read as that character.
        if (u.tghPosition <= 0 || !FitsGbk(ch) || ch == kMaskCharacter) continue;
        CharacterEntry e;
        e.character = ch;
        e.tghPosition = u.tghPosition;
        // pinyin-pro's reading of the character alone reflects modern usage best (长 cháng, 的 de);
        // Unihan's customary reading decides where it has none.
        std::vector<std::string> customary = u.mandarin;
        if (auto single = sources.completeReadings.find(ch); single != sources.completeReadings.end())
            customary.insert(customary.begin(), single->second.pinyin);
        std::vector<std::string> table;
        for (const auto& r : u.tghReadings) table.push_back(PrecomposedReading(r));
        auto charUse = use.find(ch);
        for (const auto& r : PresentDayReadings(table, customary, charUse == use.end() ? CharacterReadingUse{} : charUse->second))
            if (FitsGbk(r)) e.readings.push_back(r);
        if (auto r = sources.schoolRadicals.find(ch); r != sources.schoolRadicals.end())
            e.radical = r->second;
        else if (sources.radicalCharacters.count(ch))
            e.radical = ch;
        else
            e.radical = u.kangxiRadical;
        if (!FitsGbk(e.radical)) e.radical = u.kangxiRadical;
        // The outlines are what the stroke pictures draw, so their count wins.
        auto outline = sources.outlines.find(ch);
        e.strokes = outline != sources.outlines.end() ? outline->second.strokes : u.totalStrokes;
        if (auto names = sources.strokeNames.find(ch);
            names != sources.strokeNames.end() && static_cast<int>(names->second.size()) == e.strokes) {
            for (const auto& n : names->second) e.strokeNames.push_back(SchoolStrokeName(n));
        }
        e.grade = u.gradeLevel;
        for (const auto& t : u.traditional) {
            auto tu = sources.unihan.find(t);
            if (tu != sources.unihan.end() && tu->second.gradeLevel > 0 && (e.grade == 0 || tu->second.gradeLevel < e.grade))
                e.grade = tu->second.gradeLevel;
        }
        if (auto f = sources.frequencyRank.find(ch); f != sources.frequencyRank.end()) e.frequencyRank = f->second;
        if (e.readings.empty()) continue;
        entries_.push_back(std::move(e));
    }

    // Teaching order: level one before the other levels; within level one by school grade, where
    // a character without a known grade is placed by its frequency (about 500 new characters a
    // grade); frequency decides within a grade.
    auto key = [](const CharacterEntry& e) {
        int freq = e.frequencyRank > 0 ? e.frequencyRank : 1000000;
        return std::make_tuple(e.LevelOne() ? 0 : 1, e.LevelOne() ? TeachingGrade(e) : 0, freq, e.tghPosition);
    };
    std::sort(entries_.begin(), entries_.end(),
              [&](const CharacterEntry& a, const CharacterEntry& b) { return key(a) < key(b); });
    for (size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].rank = static_cast<int>(i + 1);
        index_[entries_[i].character] = i;
    }

    auto addPair = [&](const CharPair& p, std::vector<std::string> CharacterEntry::*list) {
        auto a = index_.find(p.first), b = index_.find(p.second);
        if (a == index_.end() || b == index_.end() || p.first == p.second) return;
        auto add = [&](CharacterEntry& e, const std::string& other) {
            auto& l = e.*list;
            if (std::find(l.begin(), l.end(), other) == l.end()) l.push_back(other);
        };
        add(entries_[a->second], p.second);
        add(entries_[b->second], p.first);
    };
    for (const auto& p : sources.synonyms) addPair(p, &CharacterEntry::synonyms);
    for (const auto& p : sources.antonyms) addPair(p, &CharacterEntry::antonyms);
}

const CharacterEntry* CharacterTable::Find(const std::string& character) const {
    auto it = index_.find(character);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

}  // namespace szt::datagen
