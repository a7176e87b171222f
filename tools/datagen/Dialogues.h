#pragma once
/// The dialogue database Resource/EngDialogSenInfo.data (table tablename: strkeyword =
/// sentence key, strnextsen = the sentences that may follow, one per line, "*" for every
/// apostrophe) from the project's dialogue script data/dialogues.txt, and the recogniser's
/// pronunciation list and phone table (AppData/WinApp/ASR/英语音标.txt, 英语音标ASR.txt) with
/// the CMUdict phones of every word of the script.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace szt::datagen {

struct DialogueTurn {
    std::string said;                  ///< the program's sentence
    std::vector<std::string> answers;  ///< what the learner may answer
};
struct Dialogue {
    std::string topic;
    std::vector<DialogueTurn> turns;
};

/// Reads the script ("= topic", "> said", "- answer", "#" comments); throws
/// std::runtime_error naming the line of anything malformed, and for a turn with fewer than
/// three or more than five answers.
std::vector<Dialogue> ParseDialogueScript(const std::string& text);

/// The key under which the openings of all dialogues are filed: the key of an empty sentence.
inline constexpr const char* kOpeningsKey = "__";

/// key → the stored follow-up text (UTF-8). A said sentence is followed by its answers, an
/// answer by the next said sentence (the last turn's answers by the next dialogue's first
/// sentence, round to the first dialogue); kOpeningsKey holds every dialogue's first sentence.
/// Throws when two sentences with one key would be followed by different texts.
std::map<std::string, std::string> DialogueRows(const std::vector<Dialogue>& dialogues);

/// The words of a sentence as the recogniser's dictionary looks them up: lower case,
/// apostrophes kept, other marks dropped.
std::vector<std::string> SentenceWords(const std::string& sentence);

/// The pronunciation list: every word of the script, in order of first use, with its CMUdict
/// phones without stress digits ("hello" → "HH AH L OW"). Throws naming a word CMUdict lacks.
std::vector<std::pair<std::string, std::string>> DialoguePronunciations(
    const std::vector<Dialogue>& dialogues, const std::unordered_map<std::string, std::string>& cmudict);

/// The phone table: each CMUdict phone and the acoustic model's phone that says it (the
/// same name), the two-letter phones first so that "AY" is never read as "A" and "Y".
std::vector<std::string> PhoneTableLines();

/// Reads DATA_DIR/dialogues.txt and SOURCES/prepared/cmudict.tsv and writes the database and
/// the two recogniser files below PROGRAM_FOLDER; returns the number of database rows.
size_t GenerateDialogues(const std::string& dataDir, const std::string& sourcesDir, const std::string& programFolder);

}  // namespace szt::datagen
