#pragma once
/// The application object: owns the path table, the shared reference lists and study lists,
/// the store operations, the job and mode codes and the notice slots. Panes, the main frame
/// and jobs reach shared state only through it.
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/DisplaySettings.h"
#include "services/JobRunner.h"
#include "services/NoticeBoard.h"
#include "store/PathTable.h"
#include "store/ReferenceLists.h"
#include "store/ReferenceStore.h"
#include "store/TempFolderLock.h"
#include "store/UserWordStore.h"
#include "text/ReadingSuggester.h"

namespace szt {

class CharacterGlyphs;

class CKadoHanZiApp {
public:
    explicit CKadoHanZiApp(std::string programFolder);
    ~CKadoHanZiApp();
    CKadoHanZiApp(const CKadoHanZiApp&) = delete;
    CKadoHanZiApp& operator=(const CKadoHanZiApp&) = delete;

    const PathTable& Paths() const { return paths_; }
    PathTable& Paths() { return paths_; }

    // ---- reference data -------------------------------------------------------------
    /// Loads every shared list; returns the catalogue names of what was missing.
    LoadReport LoadReferenceLists(ListSelection which = {});
    /// Starts loading every shared list on a worker thread, so that the window can show
    /// meanwhile; the lists stay as they are until AwaitReferenceLists puts the new ones in
    /// place. The desktop frame awaits them before any command or timer stage runs.
    void LoadReferenceListsInBackground();
    /// Waits for a background load, if one was started and not yet awaited, and puts its
    /// lists in place (user-interface thread). Returns at once otherwise.
    void AwaitReferenceLists();
    /// The report of the last background load, once it has been awaited.
    const LoadReport& BackgroundLoadReport() const { return backgroundReport_; }
    ReferenceLists Lists;
    /// Suggested readings over the loaded lists; built at first use after each load.
    const ReadingSuggester& Suggester();

    // ---- store operations -----------------------------------------------------------
    bool ExtractPngImage(std::string_view key, const std::string& outputPath, int imageKind) {
        return store_.ExtractPngImage(key, outputPath, imageKind);
    }
    using ImageRequest = ReferenceStore::ImageRequest;
    void ExtractPngImages(std::vector<ImageRequest>& requests, int imageKind) {
        store_.ExtractPngImages(requests, imageKind);
    }
    std::vector<std::string> ImageKeys(int imageKind) { return store_.ImageKeys(imageKind); }
    bool ExtractStrokeImage(std::string_view key, const std::string& outputPath) {
        return store_.ExtractStrokeImage(key, outputPath);
    }
    bool WriteCharacterGif(std::string_view key) { return store_.WriteCharacterGif(key); }
    /// Draws `key` (GBK) in the look of the character kind `imageKind` from the program's Kai
    /// font to outputPath: the cell of a character that no store holds. False, writing
    /// nothing, for pinyin kinds, for a blank or a line break, and when the font is missing
    /// or lacks a character of the key.
    bool DrawFallbackCell(std::string_view key, const std::string& outputPath, int imageKind);
    /// Sets PhrasePinyin and PhraseExplanation; both empty when the word is absent.
    void LookupPhrase(std::string_view word);
    int GetCharacterLevel(std::string_view character) { return store_.GetCharacterLevel(character); }
    /// Characters up to the level of `character`, each followed by "\n"; refills KnownChars.
    std::string GetCharactersUpToLevel(std::string_view character);
    std::vector<std::string> FindAudioKeys(std::string_view request) {
        return store_.FindAudioKeys(request, ReadTimes);
    }

    // ---- user word stores ------------------------------------------------------------
    /// 保存: records the word as studied and adds it to the unknown-word book. A store that
    /// cannot be written gets a notice; an empty word or one already there changes nothing.
    void SaveUnknownWord(std::string_view word);
    /// 删除: removes the word from the unknown-word book; a word not stored changes nothing.
    void DeleteUnknownWord(std::string_view word);
    void RecordStudied(std::string_view word);
    UserWordStore& UserWords() { return userWords_; }

    // ---- the unknown-word book as a whole (UnknownWordBook.cpp) ----------------------
    /// Empties it: "成功删除！" or "删除失败！".
    bool ClearUnknownWords();
    /// Reads it into UnknownWordList, each entry trimmed; false when it cannot be read.
    bool ReadUnknownWords();
    /// The note of the entry `key` (empty for a book without notes); none, with the notice
    /// "获取汉字列表失败！", when there is no such entry.
    std::optional<std::string> ReadUnknownWordNote(std::string_view key);
    /// Writes the book sorted, one entry per line ("*" back to "'"), to a new UTF-8 file;
    /// false with a notice when the book cannot be read or the file written.
    bool ExportUnknownWords(const std::string& utf8Path);
    /// Adds the entries in the background ("'" stored as "*"), posting "正在导入数据，进度:N%"
    /// as it goes; entries already there are skipped quietly. False when another job runs.
    bool StartUnknownWordImport(std::vector<std::string> entries);
    std::vector<std::string> UnknownWordList;

    // ---- character records ----------------------------------------------------------
    std::string ReadingsOf(std::string_view character) const;
    std::string SynonymsOf(std::string_view character) const;
    std::string AntonymsOf(std::string_view character) const;

    // ---- study lists ----------------------------------------------------------------
    std::vector<std::string> ExtractedChars;
    std::vector<std::string> FoundPhrases;
    std::vector<std::string> LessonPhrases;
    std::vector<std::string> KnownChars;
    /// The outline characters the user must write, one per line (set from the library).
    std::string OutlineText;
    std::string LessonText;
    std::string PhrasePinyin;
    std::string PhraseExplanation;
    int ReadTimes = 2;

    // ---- word expansion -------------------------------------------------------------
    std::vector<std::string> ChosenWords;  ///< words of the last 取词 run, in picking order
    std::string HardestChar;               ///< the lesson character of the highest level
    int WordCount2 = 0, WordCount3 = 0, WordCount4 = 0;
    /// 忽略: unsettled polyphones are not reported.
    bool IgnorePolyphones = false;
    /// How long an export waits for another run's export on the same program folder.
    int ExportWaitSeconds = 600;
    /// An export's converters run: its answer sheet is still to be made from the lists.
    bool ExportConverting = false;
    /// While 忽略 is on, unsettled readings print as their first reading instead of the
    /// suggested one (a kept setting).
    bool IgnoreTakesFirstReading = false;
    /// 一 and 不 take their tone changes in running text (the pinyin sheets, 汉字注音); a
    /// kept setting, on unless turned off.
    bool ToneChange = true;
    /// The characters or words the study functions work on, and the one on show.
    std::vector<std::string> CurrentCharList;
    std::string CurrentWord;
    /// Which word-count combo (2, 3 or 4 characters) was picked last.
    int LastCountCombo = 0;
    /// Display settings: defaults, then UI.data at start.
    DisplaySettings Display = DisplaySettings::Defaults();

    // ---- worksheet workspace --------------------------------------------------------
    /// The two parallel item lists, index by index: one token per item (a character, a
    /// punctuation mark, "#" for a line break, "&" for a blank) and its pinyin.
    std::vector<std::string> CharacterList;
    std::vector<std::string> PinyinList;
    /// Words the user marked in the lesson text (pane 1003), longest first.
    std::vector<std::string> MarkedItems;
    /// One entry per known character of the lesson text; MaskChar where the character
    /// belongs to a marked word.
    std::vector<std::string> MarkFlags;
    /// 笔画图: copybooks add the stroke-by-stroke pictures while on.
    bool UseStrokePictures = false;

    // ---- jobs -----------------------------------------------------------------------
    int JobKind = 0;
    int StudyMode = 0;
    /// The visible pane group; 0 shows the reading view alone.
    int PaneMode = 0;
    /// The shown test has been handed in (交卷); cleared by a new test and by 重做.
    bool TestSubmitted = false;
    /// Characters per word of the games (二字, 三字, 四字); 0 until one of them is picked.
    int WordLength = 0;
    std::atomic<int> JobDone{1};
    std::atomic<int> ImportDone{1};
    /// A recording runs (阅读 › 录音); only 停止 is enabled meanwhile.
    bool Recording = false;
    /// A recognition grammar has loaded and the recogniser listens; cleared at start-up and
    /// when a grammar fails to load.
    std::atomic<int> RecognitionReady{0};

    using Work = std::function<void()>;
    /// Registers the work the preparation job does for a JobKind.
    void SetPreparationWork(int jobKind, Work work) { preparationWork_[jobKind] = std::move(work); }
    void SetWordSelectionWork(Work work) { wordSelectionWork_ = std::move(work); }
    void SetWordImportWork(Work work) { wordImportWork_ = std::move(work); }

    /// Each start refuses, with a notice, while another job still runs.
    bool StartPreparationJob();
    bool StartWordSelectionJob();
    bool StartWordImportJob();
    /// Starts a job of another kind (tests, games) under the same rules.
    bool StartJob(Work work);
    bool JobRunning() const { return jobs_.Running(); }
    /// Blocks until the running job has ended (shutdown, the CLI).
    void WaitForJob() { jobs_.Wait(); }

    // ---- notices --------------------------------------------------------------------
    void PostNotice(int kind, std::string text, int seconds) { notices_.PostNotice(kind, std::move(text), seconds); }
    void PostCaptionNotice(std::string text, int seconds) { notices_.PostCaptionNotice(std::move(text), seconds); }
    void SuppressNextNotice() { notices_.SuppressNextNotice(); }
    void SetStatusText(std::string text) { notices_.SetStatusText(std::move(text)); }
    NoticeBoard& Notices() { return notices_; }

    /// The lock on the temporary area, held by a running export (see TempFolderLock).
    TempFolderLock& TempLock() { return tempLock_; }

private:
    void RunPreparationJob();
    bool Start(std::atomic<int>& flag, Work work);

    PathTable paths_;
    TempFolderLock tempLock_{paths_};
    ReferenceStore store_;
    UserWordStore userWords_;
    std::mutex glyphsMutex_;
    std::unique_ptr<CharacterGlyphs> glyphs_;  ///< opened at the first fallback cell
    bool glyphsOpened_ = false;
    std::mutex suggesterMutex_;
    std::unique_ptr<ReadingSuggester> suggester_;
    struct LoadedLists {
        ReferenceLists lists;
        LoadReport report;
    };
    std::future<LoadedLists> pendingLists_;
    LoadReport backgroundReport_;
    NoticeBoard notices_;
    JobRunner jobs_;
    std::map<int, Work> preparationWork_;
    Work wordSelectionWork_;
    Work wordImportWork_;
};

}  // namespace szt
