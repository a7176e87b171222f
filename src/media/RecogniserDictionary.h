#pragma once
/// The sentence dictionary of a dialogue turn (KadoAsr.dict): each candidate sentence with
/// its phone string, made by putting every word's transcription from the pronunciation list
/// ("英语音标.txt": a word line, then its transcription line) in place of the word and every
/// symbol of the phone table ("英语音标ASR.txt": "symbol phone phone…") by the recogniser's
/// phones. A word the list lacks stays as its letters.
#include <string>
#include <utility>
#include <vector>

namespace szt {

class RecogniserDictionary {
public:
    using Entry = std::pair<std::string, std::string>;  ///< (sentence, phone string)

    RecogniserDictionary(std::string pronunciationListPath, std::string phoneTablePath)
        : listPath_(std::move(pronunciationListPath)), tablePath_(std::move(phoneTablePath)) {}

    /// The entries of the candidates (GBK), in order; a candidate with a decimal digit gets
    /// none. The pronunciation list is read on first use and kept, the phone table read
    /// afresh. `punctuationMarks` are removed from the sentences first.
    std::vector<Entry> Build(const std::vector<std::string>& candidates,
                             const std::vector<std::string>& punctuationMarks);
    /// The file: the two silence lines, then one line per entry; CR LF line ends.
    static std::string FileText(const std::vector<Entry>& entries);

    /// The phone string of one sentence with the given list and table.
    static std::string PhoneString(const std::string& gbkSentence, const std::vector<std::string>& punctuationMarks,
                                   const std::vector<std::pair<std::string, std::string>>& pronunciations,
                                   const std::vector<std::pair<std::string, std::string>>& phoneTable);

private:
    std::string listPath_;
    std::string tablePath_;
    std::vector<std::pair<std::string, std::string>> pronunciations_;
};

}  // namespace szt
