#pragma once
/// The shared reference lists, loaded once at start and read by index afterwards.
#include <string>
#include <vector>

#include "store/PathTable.h"
#include "text/PhraseIndex.h"
#include "text/RecordIndex.h"

namespace szt {

struct ReferenceLists {
    std::vector<std::string> CharInfoLines;  ///< six lines per character record
    std::vector<std::string> PhraseWords;    ///< dictionary words, longest first
    std::vector<std::string> PhrasePinyins;  ///< pinyin of each word, brackets removed
    std::vector<std::string> BasicWordPairs;
    std::vector<std::string> WordSource;
    std::vector<std::string> PunctuationMarks;
    std::vector<std::string> ConfusablePinyins;
    std::vector<std::string> CharForms;
    std::vector<std::string> CharRelations;

    /// Lookup structure over PhraseWords; rebuilt whenever PhraseWords is loaded.
    PhraseIndex Phrases;
    /// Lookup structure over CharInfoLines; rebuilt whenever CharInfoLines is loaded.
    RecordIndex Records;
};

/// A file that is there but could not be read, and why (SQLite's or the system's message).
struct UnreadableFile {
    std::string name;    ///< catalogue name, e.g. "AppData/Common/HanZiCiZu.data"
    std::string reason;  ///< e.g. "database or disk is full"
};

/// What LoadReferenceLists could not read, by catalogue name; empty when all was there.
struct LoadReport {
    std::vector<std::string> missing;        ///< files that are not there
    std::vector<UnreadableFile> unreadable;  ///< files that are there but failed to load
};

/// Which lists a run loads. The dictionary is most of the start-up time; a command that never
/// reads it (extracting characters, the line tools) starts without it.
struct ListSelection {
    bool phrases = true;  ///< PhraseWords, PhrasePinyins and their index
};

/// Fills every selected list, each cleared first, in the order the program has always used.
/// Missing or unreadable files and stores leave their lists empty and are named in the report.
/// The explanations of the dictionary are not loaded: no command reads them from the lists
/// (a lookup asks the store).
LoadReport LoadReferenceLists(const PathTable& paths, ReferenceLists& lists, ListSelection which = {});

}  // namespace szt
