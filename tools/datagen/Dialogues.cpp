/*
 * Turns the dialogue script into the dialogue database and the speech recogniser's word list and
 * phone table. ParseDialogueScript checks the script line by line and builds dialogues of turns.
 * DialogueRows files each sentence under its key, together with the sentences that may follow it.
 * DialoguePronunciations collects each distinct word's CMUdict phones. GenerateDialogues parses,
 * looks up pronunciations and builds rows before it writes anything, so a script error or a word
 * CMUdict lacks stops the run with no file changed.
 */
#include "Dialogues.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "EnglishDictionary.h"
#include "SourceFiles.h"
#include "StoreWriter.h"
#include "text/Encoding.h"
#include "text/SentenceKey.h"
#include "text/Trim.h"

namespace szt::datagen {

namespace fs = std::filesystem;

std::vector<Dialogue> ParseDialogueScript(const std::string& text) {
    std::vector<Dialogue> dialogues;
    // Counts every line, blank and comment lines included, so each error message gives the line's
    // place in the file.
    int number = 0;
    auto fail = [&number](const std::string& why) {
        throw std::runtime_error("dialogue script line " + std::to_string(number) + ": " + why);
    };
    // Checks the answer count of the most recent turn. It runs when a new topic or said sentence
    // begins and once after the last line, because only then is a turn known to be complete. For
    // example, "> Hello!" followed by two "- " lines throws as soon as the next "> " or "= "
    // arrives, or at the end of input.
    auto closeTurn = [&] {
        if (dialogues.empty() || dialogues.back().turns.empty()) return;
        const size_t n = dialogues.back().turns.back().answers.size();
        if (n < 3 || n > 5) fail("\"" + dialogues.back().turns.back().said + "\" has " + std::to_string(n) +
                                 " answers; a turn offers three to five");
    };
    ForEachLine(text, [&](std::string_view raw) {
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') return;
        // Every sentence line needs a one-character marker, a space and at least one more
        // character, so "=x" or a lone "-" is refused here.
        if (line.size() < 3 || line[1] != ' ') fail("expected \"= \", \"> \" or \"- \"");
        const std::string rest = Trim(line.substr(2));
        if (rest.empty()) fail("empty sentence");
        // Refused because Stored writes each apostrophe as "*", so a literal "*" could not be told
        // apart in the database.
        if (rest.find('*') != std::string::npos) fail("\"*\" is how the store writes an apostrophe");
        switch (line[0]) {
        case '=':
            closeTurn();
            dialogues.push_back({rest, {}});
            break;
        case '>':
            if (dialogues.empty()) fail("a sentence before the first \"= topic\"");
            closeTurn();
            dialogues.back().turns.push_back({rest, {}});
            break;
        case '-':
            // An answer needs a said sentence in the current topic, so an answer directly after a
            // "= " line is refused.
            if (dialogues.empty() || dialogues.back().turns.empty()) fail("an answer before any \"> \" sentence");
            dialogues.back().turns.back().answers.push_back(rest);
            break;
        default:
            fail("expected \"= \", \"> \" or \"- \"");
        }
    });
    // Validates the script's last turn, which no later marker closed.
    closeTurn();
    // A topic with no "> " sentence would leave turns empty, and DialogueRows reads turns.front()
    // of every dialogue.
    for (const Dialogue& d : dialogues)
        if (d.turns.empty()) throw std::runtime_error("dialogue script: \"" + d.topic + "\" has no sentences");
    if (dialogues.empty()) throw std::runtime_error("dialogue script: no dialogues");
    return dialogues;
}

namespace {

std::string KeyOf(const std::string& utf8) { return GbkToUtf8(MakeSentenceKey(Utf8ToGbk(utf8))); }

std::string Stored(std::string sentence) {
    std::replace(sentence.begin(), sentence.end(), '\'', '*');
    return sentence;
}

}  // namespace

std::map<std::string, std::string> DialogueRows(const std::vector<Dialogue>& dialogues) {
    std::map<std::string, std::string> rows;
    std::map<std::string, std::string> sentenceOf;  // key → the sentence that first gave it
    auto add = [&](const std::string& sentence, const std::vector<std::string>& next) {
        std::string text;
        // Follow-ups are joined with newlines in script order, each in stored form, while the key
        // is computed from the sentence as written.
        for (const std::string& s : next) text += (text.empty() ? "" : "\n") + Stored(s);
        const std::string key = KeyOf(sentence);
        auto [at, added] = rows.emplace(key, text);
        // A key seen again is accepted when it leads to the same text, such as one answer repeated
        // before the same next sentence; different texts under one key throw.
        if (!added && at->second != text)
            throw std::runtime_error("dialogue script: \"" + sentence + "\" and \"" + sentenceOf[key] +
                                     "\" have one key (" + key + ") but lead to different sentences");
        sentenceOf.emplace(key, sentence);
    };
    std::vector<std::string> openings;
    for (size_t d = 0; d < dialogues.size(); ++d) {
        const auto& turns = dialogues[d].turns;
        openings.push_back(turns.front().said);
        for (size_t t = 0; t < turns.size(); ++t) {
            add(turns[t].said, turns[t].answers);
            // A dialogue's last turn points to the next dialogue's opening, and the modulo wraps
            // the last dialogue back to the first. With two dialogues, d = 1 gives (1 + 1) % 2 =
            // 0.
            const std::string& next =
                t + 1 < turns.size() ? turns[t + 1].said : dialogues[(d + 1) % dialogues.size()].turns.front().said;
            for (const std::string& answer : turns[t].answers) add(answer, {next});
        }
    }
    // Before the openings row exists, a row under kOpeningsKey can only come from a sentence with
    // no words, and it would clash with the openings row.
    if (rows.count(kOpeningsKey)) throw std::runtime_error("dialogue script: a sentence without words");
    // The empty sentence's key is kOpeningsKey, so this row lists every dialogue's first sentence
    // in script order.
    add("", openings);
    return rows;
}

std::vector<std::string> SentenceWords(const std::string& sentence) {
    std::string cleaned;
    for (char c : sentence) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '\'') cleaned += static_cast<char>(std::tolower(u));
        else cleaned += ' ';
    }
    std::vector<std::string> words;
    std::istringstream in(cleaned);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::vector<std::pair<std::string, std::string>> DialoguePronunciations(
    const std::vector<Dialogue>& dialogues, const std::unordered_map<std::string, std::string>& cmudict) {
    std::vector<std::pair<std::string, std::string>> list;
    std::set<std::string> seen;
    auto addSentence = [&](const std::string& sentence) {
        for (const std::string& w : SentenceWords(sentence)) {
            // Each word is looked up and listed once, at its first use, with each said sentence
            // read before its answers.
            if (!seen.insert(w).second) continue;
            auto it = cmudict.find(w);
            if (it == cmudict.end())
                throw std::runtime_error("dialogue script: CMUdict has no pronunciation of \"" + w + "\" (in \"" +
                                         sentence + "\")");
            std::string phones;
            // Drops CMUdict's stress digits, so "HH AH0 L OW1" becomes "HH AH L OW".
            for (char c : it->second)
                if (!std::isdigit(static_cast<unsigned char>(c))) phones += c;
            list.emplace_back(w, phones);
        }
    };
    for (const Dialogue& d : dialogues)
        for (const DialogueTurn& t : d.turns) {
            addSentence(t.said);
            for (const std::string& a : t.answers) addSentence(a);
        }
    return list;
}

std::vector<std::string> PhoneTableLines() {
    static const char* const kPhones[] = {"AA", "AE", "AH", "AO", "AW", "AY", "CH", "DH", "EH", "ER", "EY", "HH",
                                          "IH", "IY", "JH", "NG", "OW", "OY", "SH", "TH", "UH", "UW", "ZH", "B",
                                          "D",  "F",  "G",  "K",  "L",  "M",  "N",  "P",  "R",  "S",  "T",  "V",
                                          "W",  "Y",  "Z"};
    std::vector<std::string> lines;
    // Each line names a phone twice, as in "AY AY", and the lines keep the array's order.
    for (const char* p : kPhones) lines.push_back(std::string(p) + " " + p);
    return lines;
}

namespace {

// Writes a ".part" file and renames it over the target only after a successful flush, so a failed
// write throws and leaves any existing file at path as it was. Each line ends in CRLF.
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines) {
    fs::create_directories(fs::path(path).parent_path());
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << "\r\n";
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    fs::rename(temporary, path);
}

}  // namespace

size_t GenerateDialogues(const std::string& dataDir, const std::string& sourcesDir, const std::string& programFolder) {
    const auto dialogues = ParseDialogueScript(ReadFile(dataDir + "/dialogues.txt"));
    const auto cmudict = ParseCmudict(ReadFile(sourcesDir + "/prepared/cmudict.tsv"));
    // Pronunciations are checked before DialogueRows runs, so a word missing from CMUdict is
    // reported even when the script also has a key clash.
    const auto pronunciations = DialoguePronunciations(dialogues, cmudict);
    const auto rows = DialogueRows(dialogues);

    std::vector<std::vector<std::string>> table;
    // The rows take the map's sorted key order.
    for (const auto& [key, next] : rows) table.push_back({key, next});
    WriteTable(programFolder + "/Resource/EngDialogSenInfo.data", KeyEncoding::Gbk, "strkeyword text, strnextsen text",
               table, true);
    std::vector<std::string> listLines;
    // The list file alternates lines: a word, then its phones.
    for (const auto& [word, phones] : pronunciations) {
        listLines.push_back(word);
        listLines.push_back(phones);
    }
    const std::string asr = programFolder + "/AppData/WinApp/ASR/";
    WriteTextFile(asr + "英语音标.txt", listLines);
    WriteTextFile(asr + "英语音标ASR.txt", PhoneTableLines());
    // The count includes the openings row.
    return rows.size();
}

}  // namespace szt::datagen
