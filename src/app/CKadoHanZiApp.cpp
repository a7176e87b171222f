/*
 * Implements the application object's non-inline methods. These draw a fallback character cell
 * from the Kai font, load the shared reference lists in the foreground or on a worker thread, and
 * build the reading suggester lazily. They also forward phrase, level and unknown-word requests to
 * the stores, posting a notice on failure, and start jobs. A background load hands its lists over
 * only in AwaitReferenceLists, which each load path calls first. Every hand-over drops the cached
 * suggester under suggesterMutex_, so the next Suggester() call rebuilds it over the new lists.
 */
#include "app/CKadoHanZiApp.h"

#include <filesystem>
#include <fstream>

#include "imaging/CharacterCells.h"
#include "store/CharacterRecords.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {

// Members initialise in declaration order, so paths_ is built before store_ and userWords_ receive
// it.
CKadoHanZiApp::CKadoHanZiApp(std::string programFolder) : paths_(std::move(programFolder)), store_(paths_), userWords_(paths_) {}
CKadoHanZiApp::~CKadoHanZiApp() = default;

bool CKadoHanZiApp::DrawFallbackCell(std::string_view key, const std::string& outputPath, int imageKind) {
    const ImageStyle* style = StyleOfKind(imageKind);
    const std::string text = Trim(key);
    // "&" and "#" stand for a blank and a line break of the lesson, not for text to print.
    if (!style || style->subject != Subject::Character || text.empty() || text == "&" || text == "#") return false;
    std::lock_guard<std::mutex> lock(glyphsMutex_);
    // glyphsOpened_ is set even when Open fails, so a missing font is tried once and each later
    // call returns false at the null check below.
    if (!glyphsOpened_) {
        // The pinyin font the program ships is its Kai font too (楷体 resolves to it).
        glyphs_ = CharacterGlyphs::Open(paths_.Get(PathId::PinyinFont), kCellSize);
        glyphsOpened_ = true;
    }
    if (!glyphs_) return false;
    // The key arrives as GBK and is drawn as UTF-8; an empty optional means no image, and nothing
    // is written.
    const std::optional<std::string> png = DrawCharacterCell(*glyphs_, *style, GbkToUtf8(text));
    if (!png) return false;
    std::error_code ec;
    std::filesystem::remove(outputPath, ec);
    std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
    out << *png;
    out.close();
    // False when the file could not be opened, written or closed.
    return static_cast<bool>(out);
}

LoadReport CKadoHanZiApp::LoadReferenceLists(ListSelection which) {
    AwaitReferenceLists();  // a background load must not land over this one
    {
        std::lock_guard lock(suggesterMutex_);
        // The cached suggester was built over the current Lists, which the load below refills in
        // place.
        suggester_.reset();
    }
    // The qualified call reaches the free function, not this member.
    return szt::LoadReferenceLists(paths_, Lists, which);
}

void CKadoHanZiApp::LoadReferenceListsInBackground() {
    // Any earlier load is collected first, so its lists are put in place rather than lost when
    // pendingLists_ is replaced.
    AwaitReferenceLists();
    // The worker fills lists of its own: nothing the user-interface thread reads is written
    // before AwaitReferenceLists moves them in.
    pendingLists_ = std::async(std::launch::async, [paths = &paths_] {
        LoadedLists loaded;
        loaded.report = szt::LoadReferenceLists(*paths, loaded.lists);
        return loaded;
    });
}

void CKadoHanZiApp::AwaitReferenceLists() {
    // get() leaves the future invalid, so a second call, or one with no load started, returns
    // here.
    if (!pendingLists_.valid()) return;
    // Blocks until the worker finishes; an exception thrown in the worker is rethrown here.
    LoadedLists loaded = pendingLists_.get();
    {
        std::lock_guard lock(suggesterMutex_);
        // Dropped before Lists changes, under the same mutex Suggester() builds under.
        suggester_.reset();
    }
    Lists = std::move(loaded.lists);
    backgroundReport_ = std::move(loaded.report);
}

const ReadingSuggester& CKadoHanZiApp::Suggester() {
    std::lock_guard lock(suggesterMutex_);
    // Built only when absent, so it is rebuilt on the first call after each load reset it.
    if (!suggester_)
        suggester_ = std::make_unique<ReadingSuggester>(PinyinSources{
            Lists.CharInfoLines, Lists.PhraseWords, Lists.PhrasePinyins, Lists.PunctuationMarks, &Lists.Phrases});
    return *suggester_;
}

void CKadoHanZiApp::LookupPhrase(std::string_view word) {
    PhraseEntry e = store_.LookupPhrase(word);
    PhrasePinyin = std::move(e.PhrasePinyin);
    PhraseExplanation = std::move(e.PhraseExplanation);
}

std::string CKadoHanZiApp::GetCharactersUpToLevel(std::string_view character) {
    KnownChars = store_.GetCharactersUpToLevel(character);
    std::string text;
    // Each character gets its own trailing newline: {"a","b"} gives "a\nb\n".
    for (const auto& c : KnownChars) text += c + "\n";
    return text;
}

void CKadoHanZiApp::RecordStudied(std::string_view word) {
    // Only a Failed result posts a notice; other results pass quietly.
    if (userWords_.RecordStudied(word) == UserStoreResult::Failed)
        PostNotice(1, Utf8ToGbk("无法写入已学汉字文件 UserDoneHanZi.data。"), 5);
}

void CKadoHanZiApp::SaveUnknownWord(std::string_view word) {
    // The word is recorded as studied even if adding it to the book fails.
    RecordStudied(word);
    if (userWords_.AddUnknownWord(word) == UserStoreResult::Failed)
        PostNotice(1, Utf8ToGbk("无法写入生词库文件 UserUnkownWord.data，生词没有保存。"), 5);
}

void CKadoHanZiApp::DeleteUnknownWord(std::string_view word) {
    if (userWords_.DeleteUnknownWord(word) == UserStoreResult::Failed)
        PostNotice(1, Utf8ToGbk("无法写入生词库文件 UserUnkownWord.data，生词没有删除。"), 5);
}

std::string CKadoHanZiApp::ReadingsOf(std::string_view character) const {
    return CharacterRecordLine(Lists.CharInfoLines, character, RecordLine::Readings);
}
std::string CKadoHanZiApp::SynonymsOf(std::string_view character) const {
    return CharacterRecordLine(Lists.CharInfoLines, character, RecordLine::Synonyms);
}
std::string CKadoHanZiApp::AntonymsOf(std::string_view character) const {
    return CharacterRecordLine(Lists.CharInfoLines, character, RecordLine::Antonyms);
}

bool CKadoHanZiApp::Start(std::atomic<int>& flag, Work work) {
    // When the runner refuses, a three-second notice asks the user to wait.
    if (jobs_.Start(flag, std::move(work))) return true;
    PostNotice(1, Utf8ToGbk("请等待当前任务完成后再试！"), 3);
    return false;
}

void CKadoHanZiApp::RunPreparationJob() {
    // An unknown JobKind does nothing; the flag is still set so waiting stages move on.
    auto it = preparationWork_.find(JobKind);
    if (it == preparationWork_.end() || !it->second) return;
    // The batch is scoped to the work call and ends when it returns.
    ReferenceStore::Batch batch(store_);
    it->second();
}

bool CKadoHanZiApp::StartPreparationJob() { return Start(JobDone, [this] { RunPreparationJob(); }); }
bool CKadoHanZiApp::StartWordSelectionJob() { return Start(JobDone, wordSelectionWork_); }
// The import runs under ImportDone, the other jobs under JobDone.
bool CKadoHanZiApp::StartWordImportJob() { return Start(ImportDone, wordImportWork_); }
bool CKadoHanZiApp::StartJob(Work work) { return Start(JobDone, std::move(work)); }

}  // namespace szt
