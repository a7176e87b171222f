/*
 * Runs the character exercise: each question takes the next character of the app's current list,
 * writes its question page and loads its stroke movie. It then sets up what is asked, either
 * strokes in order or components chosen from a picture palette. Answers arrive as palette clicks,
 * keypad codes, drawn strokes or heard stroke names, and all reach AnswerStroke or
 * AnswerComponent, which advance answerPosition_ and recolour the movie. Three wrong answers in a
 * row show a hint stroke that a timer hides again, and a finished question passes to the next
 * after a short timer.
 */
#include "study/exercise/CHanZiExerciseDlg.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/PinyinCommands.h"
#include "store/ComponentTable.h"
#include "store/LineList.h"
#include "study/StudyContext.h"
#include "study/exercise/ExercisePages.h"
#include "study/exercise/PartNames.h"
#include "study/exercise/StrokeCodes.h"
#include "study/exercise/StrokeShapeMatch.h"
#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/PinyinOfText.h"
#include "text/Trim.h"

namespace szt {
namespace {

// Answered strokes are opaque; a hint is hidden by redrawing it in the same colour with alpha 0.
constexpr MovieColor kAnsweredColor{0, 139, 139, 255};
constexpr MovieColor kHiddenHintColor{0, 139, 139, 0};
// Eleven steps at 30 ms draw an answered stroke in 330 ms. A hint at 70 ms takes 770 ms, within
// the 1000 ms before it is cleared.
constexpr int kAnswerStepInterval = 30, kHintStepInterval = 70;
constexpr int kHintClearDelay = 1000, kFinishDelay = 500, kTypedResetDelay = 1000;
// Image kinds passed to ExtractPngImage for each kind of picture looked up.
constexpr int kComponentWordKind = 4, kComponentPartKind = 11, kComponentGreyKind = 2;
constexpr int kPinyinKind = 6, kCharacterKind = 3, kCharacterNoGridKind = 100;

std::string G(const char* utf8) { return Utf8ToGbk(utf8); }

// Replaces every "TempNo" in the path with n, so the n-th syllable or character picture of a
// question gets its own file.
std::string WithNumber(std::string path, size_t n) {
    ReplaceAll(path, "TempNo", std::to_string(n));
    return path;
}

bool CopyPicture(const std::string& from, const std::string& to) {
    std::error_code ec;
    // Errors go to ec instead of being thrown; a failed copy returns false, and callers here
    // ignore the result.
    std::filesystem::create_directories(std::filesystem::path(to).parent_path(), ec);
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
}

/// The pieces of a line split at "," and blanks, trimmed, empty and repeated pieces dropped.
/// The similar-character lines of the reference data separate their characters by blanks.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    std::string piece;
    auto flush = [&] {
        std::string t = Trim(piece);
        if (!t.empty() && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        piece.clear();
    };
    // Stepping by whole GBK characters means only single-byte commas and blanks act as separators.
    // For example, "A, B,A" gives A, then B.
    for (size_t i = 0; i < text.size();) {
        const size_t n = GbkCharLength(text, i);
        if (n == 1 && (text[i] == ',' || text[i] == ' ')) flush();
        else piece.append(text, i, n);
        i += n;
    }
    flush();
    return out;
}

/// The component keys as the table writes them, repeated keys kept (朋: 月, 月).
std::vector<std::string> RawComponentKeys(const std::vector<std::string>& forms, std::string_view character) {
    std::vector<std::string> keys;
    const std::string line = ComponentLine(forms, character);
    // A blank line gives no keys. Otherwise each comma starts a new key, so a trailing comma
    // leaves an empty last key.
    if (Trim(line).empty()) return keys;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        keys.push_back(Trim(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return keys;
}

}  // namespace

// The palette view passes on only links with the stroke or the component prefix. steps_ sends its
// steps through movie_ on the StrokeStep timer.
CHanZiExerciseDlg::CHanZiExerciseDlg(CMainFrame& frame, StudyContext& study, const ExerciseViews& views)
    : frame_(frame),
      study_(study),
      views_(views),
      movie_(*views.movie, frame.App()),
      steps_(*frame.Services().timers, movie_, ExerciseTimers::StrokeStep),
      question_(*views.question),
      palette_(*views.palette, {LinkPrefixes::kBiHua, LinkPrefixes::kCommonPart},
               [this](const std::string& address) { OnPaletteLink(address); }),
      partNames_(StrokePartNameLines()) {}

int CHanZiExerciseDlg::Random(int64_t seed) const { return RandomNumber(seed); }

int SeededRandomNumber(int64_t seed) {
    // The seed is cut to 31 bits and raised by one before seeding, and the first output is cut to
    // 15 bits. The result therefore lies in 0 to 32767, and equal seeds give equal numbers.
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(seed & 0x7fffffff) + 1);
    return static_cast<int>(generator() & 0x7fff);
}

std::string CHanZiExerciseDlg::ScoreLine(int correct, int wrong) {
    const int total = correct + wrong;
    char line[160];
    std::snprintf(line, sizeof line, "正确：%d次，错误：%d次。正确率：%d", correct, wrong,
                  total ? correct * 100 / total : 0);
    return Utf8ToGbk(std::string(line) + "%。");
}

std::string CHanZiExerciseDlg::PicturePath(int number) const {
    const std::string folder = std::filesystem::path(frame_.App().Paths().Get(PathId::ComponentClickPage)).parent_path();
    // Palette stroke pictures and installed component pictures each have a folder beside the click
    // page; any other number goes to png/temp.
    if (number >= 1 && number <= kPaletteStrokes) return folder + "/png/bihua/" + std::to_string(number) + ".png";
    if (number >= kFirstComponentPicture && number <= kLastComponentPicture)
        return folder + "/png/common/" + std::to_string(number) + ".png";
    return folder + "/png/temp/" + std::to_string(number) + ".png";
}

// ---- commands ---------------------------------------------------------------------------

void CHanZiExerciseDlg::StartExercise(int studyMode) {
    CKadoHanZiApp& app = frame_.App();
    app.StudyMode = studyMode;
    app.PaneMode = 9;
    frame_.ShowPaneMode(9);
    // Scores restart at zero with each exercise. With an empty list a notice is posted and no
    // question is asked.
    correct_ = wrong_ = 0;
    if (app.CurrentCharList.empty()) {
        app.PostNotice(1, G("没有汉字习题。"), 3);
    } else {
        questionIndex_ = -1;
        NextQuestion();
    }
    FocusWindow();
    // Only the stroke and whole-character modes show the stroke palette; component mode writes its
    // own palette in SetUpComponents.
    if (studyMode == ExerciseModes::Stroke || studyMode == ExerciseModes::WholeCharacter) ShowStrokePalette();
}

void CHanZiExerciseDlg::EnsureStrokePictures() {
    if (picturesChecked_ || !views_.pictures) return;
    // Set before any work, so pictures still missing after a pass are not searched for again while
    // the dialog lives.
    picturesChecked_ = true;
    std::vector<int> missing;
    for (int n = 1; n <= kPaletteStrokes; ++n)
        if (!std::filesystem::exists(PicturePath(n))) missing.push_back(n);
    if (missing.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(PicturePath(1)).parent_path(), ec);
    CKadoHanZiApp& app = frame_.App();
    const std::string moviePath = app.Paths().Get(PathId::TempFolder) + "StrokePicture.swf";
    const auto& paletteNames = PaletteStrokeNames();
    // Each picture shows a stroke of that name from the first character that has one; names
    // the store never uses take a stroke that counts as the same.
    for (bool exact : {true, false}) {
        // The exact pass runs over every character before the loose pass, so an exact name
        // anywhere beats a similar one earlier in the store.
        for (const std::string& character : study_.strokeNames.Characters()) {
            if (missing.empty()) break;
            const std::vector<std::string> names = study_.strokeNames.NamesOf(character);
            bool extracted = false, noMovie = false;
            for (size_t k = 0; k < names.size() && !missing.empty() && !noMovie; ++k) {
                const std::string name = ExerciseStrokeName(names[k]);
                for (auto it = missing.begin(); it != missing.end(); ++it) {
                    const std::string& wanted = paletteNames[static_cast<size_t>(*it - 1)];
                    if (exact ? name != wanted : !(SameStroke(name, wanted) || SameStroke(wanted, name))) continue;
                    // The movie is taken out once a stroke of the character is wanted.
                    if (!extracted && !(extracted = app.ExtractPngImage(character, moviePath, kStrokeMovieKind))) {
                        // A character whose movie cannot be extracted is given up for the rest of
                        // its strokes.
                        noMovie = true;
                        break;
                    }
                    // k is the index of the matched name among the character's names. On success
                    // the number leaves missing, and the break keeps the erased iterator from
                    // being used again.
                    if (views_.pictures->WriteStrokePicture(moviePath, static_cast<int>(k), PicturePath(*it), 96)) {
                        missing.erase(it);
                        break;
                    }
                }
            }
        }
    }
    // The temporary movie is removed even when no picture was written.
    std::filesystem::remove(moviePath, ec);
}

void CHanZiExerciseDlg::ShowStrokePalette() {
    EnsureStrokePictures();
    const std::string page = frame_.App().Paths().Get(PathId::ComponentClickPage);
    // A stroke that no character of the store has keeps no picture: it is left out rather
    // than shown as a broken image (no question can ask for it either).
    std::vector<int> pictures;
    for (int n = 1; n <= kPaletteStrokes; ++n)
        if (std::filesystem::exists(PicturePath(n))) pictures.push_back(n);
    // The palette is shown only when its page was written.
    if (WritePage(page, StrokePalettePage(views_.palette->ViewWidth(), pictures))) palette_.ShowPage(page);
}

void CHanZiExerciseDlg::FocusWindow() {
    if (frame_.Services().paneFocus) frame_.Services().paneFocus->FocusPane(9);
}

void CHanZiExerciseDlg::NextQuestion() {
    // A question that is abandoned leaves its timers behind.
    frame_.KillTimer(ExerciseTimers::FinishQuestion);
    frame_.KillTimer(ExerciseTimers::HintClear);
    // AskQuestion returns false only for a component-mode character without a component line. Each
    // call moves questionIndex_ on, so the loop stops at the end of the list at the latest.
    while (!AskQuestion()) {
    }
}

bool CHanZiExerciseDlg::AskQuestion() {
    CKadoHanZiApp& app = frame_.App();
    ++questionIndex_;
    // questionSerial_ changes on every ask, so a hint timer left from an earlier question finds a
    // different serial and does nothing.
    ++questionSerial_;
    answerPosition_ = 1;
    noMistake_ = true;
    characterWrong_ = consecutiveWrong_ = 0;
    typed_.clear();
    askedStrokes_.clear();
    askedPictures_.clear();
    askedGroups_.clear();
    palettePictures_.clear();
    questionActive_ = false;
    const auto& list = app.CurrentCharList;
    if (list.empty()) {
        app.PostNotice(1, G("没有汉字习题。"), 3);
        return true;
    }
    // Past the last character a notice is posted and questionIndex_ returns to -1, so the next
    // question starts the list again.
    if (questionIndex_ >= static_cast<int>(list.size())) {
        app.PostNotice(3, G("您已经完成测试。"), 5);
        questionIndex_ = -1;
        return true;
    }
    // The position shows from 1: index 2 of ten gives 第3个/共10个.
    app.SetStatusText(Utf8ToGbk("第" + std::to_string(questionIndex_ + 1) + "个/共" + std::to_string(list.size()) + "个"));
    character_ = Trim(list[questionIndex_]);
    if (app.StudyMode == ExerciseModes::Component && Trim(ComponentLine(app.Lists.CharForms, character_)).empty())
        return false;
    app.CurrentWord = character_;
    // A character missing from the name store counts 0 strokes.
    strokeCount_ = study_.strokeNames.GetStrokeCount(character_);
    questionActive_ = true;

    std::string word;
    ChooseContextWord(word);
    // With a sentence context the question page is not rewritten and a grey blank page is shown
    // instead; the context serves this question only.
    const bool sentence = !SentenceContext.empty();
    if (!sentence) WriteQuestionPage(word);
    LoadMovie();
    if (app.StudyMode == ExerciseModes::Component) SetUpComponents();
    else if (app.StudyMode == ExerciseModes::Stroke) SetUpAskedStrokes();
    question_.ShowPage(app.Paths().Get(sentence ? PathId::GrayBlankHtml : PathId::QuestionPage));
    SentenceContext.clear();
    // Nothing left to ask (no stroke names, a set-up that asks nothing): the question is
    // over at once instead of waiting for an answer no stroke can give.
    const bool nothingAsked = app.StudyMode == ExerciseModes::Component ? askedPictures_.empty()
                                                                         : answerPosition_ > strokeCount_;
    // A character with 0 strokes leaves answerPosition_ at 1, past the count, so the question
    // finishes here.
    if (nothingAsked) QuestionFinished();
    return true;
}

void CHanZiExerciseDlg::ChooseContextWord(std::string& word) {
    CKadoHanZiApp& app = frame_.App();
    // A sentence context of 3 or more bytes is used as the word itself.
    if (SentenceContext.size() >= 3) {
        word = SentenceContext;
        return;
    }
    auto basic = [&] {
        const auto& pairs = app.Lists.BasicWordPairs;
        // Even entries are characters and the entry after each is its word; the first pair for the
        // character wins.
        for (size_t i = 0; i + 1 < pairs.size(); i += 2)
            if (pairs[i] == character_) return pairs[i + 1];
        return std::string();
    };
    auto randomWord = [&] {
        std::vector<const std::string*> words;
        for (const std::string& w : app.Lists.PhraseWords)
            if (w.size() == 4 && Contains(w, character_)) words.push_back(&w);
        if (words.empty()) return std::string();
        return *words[static_cast<size_t>(Random(ClockSeconds())) % words.size()];
    };
    // Mode 1 tries the basic word first and falls back to a random phrase; any other mode does the
    // reverse.
    if (ContextWordMode == 1) {
        word = basic();
        if (word.empty()) word = randomWord();
    } else {
        word = randomWord();
        if (word.empty()) word = basic();
    }
    // A character no word holds is asked on its own: the page still shows its pinyin.
    if (word.empty()) word = character_;
}

void CHanZiExerciseDlg::WriteQuestionPage(const std::string& word) {
    CKadoHanZiApp& app = frame_.App();
    const PathTable& paths = app.Paths();
    std::error_code ec;
    std::filesystem::create_directories(paths.Get(PathId::TempPngFolder), ec);
    std::vector<std::string> syllables;
    const std::string pinyin = PinyinOfText(word, PinyinSourcesOf(app), {});
    // The pinyin is split at blanks into syllables, one picture each. A syllable without a picture
    // gets the blank picture, so the numbering stays in step.
    for (size_t start = 0; start < pinyin.size();) {
        size_t end = pinyin.find(' ', start);
        if (end == std::string::npos) end = pinyin.size();
        std::string s = Trim(pinyin.substr(start, end - start));
        if (!s.empty()) syllables.push_back(s);
        start = end + 1;
    }
    for (size_t i = 0; i < syllables.size(); ++i) {
        const std::string to = WithNumber(paths.Get(PathId::TempQuestionPinYinImage), i);
        if (!app.ExtractPngImage(syllables[i], to, kPinyinKind)) CopyPicture(paths.Get(PathId::BlankPng), to);
    }
    const std::vector<std::string> characters = SplitCharacters(word);
    for (size_t i = 0; i < characters.size(); ++i) {
        const std::string to = WithNumber(paths.Get(PathId::TempQuestionHanZiImage), i);
        // The asked character is shown as the question picture. Each other character tries the
        // gridded image kind, then the kind without a grid.
        if (characters[i] == character_) CopyPicture(paths.Get(PathId::QuestionPng), to);
        else if (!app.ExtractPngImage(characters[i], to, kCharacterKind))
            app.ExtractPngImage(characters[i], to, kCharacterNoGridKind);
    }
    // A syllable count that differs from the character count is reported, but the page is still
    // written with both counts.
    if (syllables.size() != characters.size()) app.PostNotice(1, G("获取汉字词失败！"), 3);
    WritePage(paths.Get(PathId::QuestionPage), QuestionPage(syllables.size(), characters.size()));
}

void CHanZiExerciseDlg::LoadMovie() {
    const std::string path = frame_.App().Paths().Get(PathId::TempMovie);
    // Stopping first keeps steps meant for the old character from reaching the new movie, and
    // clearing drawing_ lets answers in again.
    steps_.Stop();
    drawing_ = false;
    movie_.LoadCharacterMovie(character_, path);
    movie_.ColorStrokeSegment("1001", {204, 204, 204, 0});
    // The full reset sits between the 1001 request and the 1003 request, which then sets 1003 to
    // opaque grey.
    movie_.ResetStrokeColors(StrokeResetStyle::Clear);
    movie_.ColorStrokeSegment("1003", {207, 207, 207, 255});
    shownMovie_.reset();
    // The parsed movie is kept only for the shape check on drawn answers.
    if (ShapeSecondOpinion) shownMovie_ = LoadStrokeMovie(path);
}

void CHanZiExerciseDlg::SetUpAskedStrokes() {
    const int n = strokeCount_;
    if (n < 1) return;
    const int64_t now = ClockSeconds();
    // The pattern runs from 1 to 9, and patterns 5 to 9 all take the random branch.
    const int pattern = Random(now) % 9 + 1;
    std::vector<int> asked;
    auto every = [&](int from, int step, bool upToN) {
        // When upToN is true, n itself can be asked. For n = 5, pattern 2 asks 1 and 3, pattern 3
        // asks 1 and 4, and pattern 4 asks 2 and 5.
        for (int j = from; upToN ? j <= n : j < n; j += step) asked.push_back(j);
    };
    switch (pattern) {
        case 1: every(0, 2, false); break;
        case 2: every(1, 2, false); break;
        case 3: every(1, 3, true); break;
        case 4: every(2, 3, true); break;
        default: {
            // Half the strokes, rounded down but at least one, are drawn at random from 1 to n
            // without repeats; at most 9999 draws are made.
            const size_t wanted = static_cast<size_t>(std::max(1, n / 2));
            for (int64_t k = 2, draws = 0; asked.size() < wanted && draws < 9999; ++k, ++draws) {
                const int j = Random(now + k * k) % n + 1;
                if (std::find(asked.begin(), asked.end(), j) == asked.end()) asked.push_back(j);
            }
        }
    }
    for (int j : asked) askedStrokes_.push_back(std::to_string(j));
    answerPosition_ = n + 1;
    // Strokes that are not asked are painted at once. Walking down from n leaves answerPosition_
    // on the lowest asked stroke, or n + 1 if none lies in 1 to n. With n = 5 and strokes 1 and 3
    // asked, strokes 5, 4 and 2 are painted and the first answer is stroke 1.
    for (int j = n; j >= 1; --j) {
        if (std::find(asked.begin(), asked.end(), j) != asked.end()) {
            answerPosition_ = j;
            continue;
        }
        // Stroke numbers count from 1, clip addresses from 0.
        for (int s = 0; s < kSegmentsPerStroke; ++s) {
            movie_.ColorStrokeSegment(ClipAddress(j - 1, s), kAnsweredColor);
            movie_.ColorGapSegment(ClipAddress(j - 1, s), kAnsweredColor);
        }
    }
}

int CHanZiExerciseDlg::TemporaryPicture(const std::string& key, int secondKind, const std::string& secondKey) {
    CKadoHanZiApp& app = frame_.App();
    // Numbers count up from nextTemporary_, which SetUpComponents sets to 1000, so a question's
    // temporary pictures are 1001, 1002 and so on.
    const int number = ++nextTemporary_;
    const std::string to = PicturePath(number);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(to).parent_path(), ec);
    // The word-kind image of key is tried first, then secondKey in secondKind, then a copy of the
    // grey blank picture; the number is returned either way.
    if (!app.ExtractPngImage(key, to, kComponentWordKind) && !app.ExtractPngImage(secondKey, to, secondKind))
        CopyPicture(app.Paths().Get(PathId::GrayBlankMiZiGePng), to);
    return number;
}

void CHanZiExerciseDlg::SetUpComponents() {
    CKadoHanZiApp& app = frame_.App();
    nextTemporary_ = 1000;
    const std::vector<std::string> keys = RawComponentKeys(app.Lists.CharForms, character_);
    const std::vector<std::string> groups = StrokeGroups(app.Lists.CharForms, character_);
    // Keys and stroke groups must pair one to one, and there can be at most kMaxComponents of
    // them. Otherwise askedPictures_ stays empty and AskQuestion ends the question at once.
    if (keys.size() != groups.size() || keys.size() > kMaxComponents) return;
    auto pictureOf = [&](const std::string& key) -> int {
        // A part name with no installed picture, or one below the component range, yields 0 and
        // gets a temporary picture instead.
        const int installed = std::atoi(PictureOfPartName(partNames_, key).c_str());
        return installed >= kFirstComponentPicture ? installed : 0;
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        int number = pictureOf(keys[i]);
        // The fallback key is the character followed by the component's number from 1, so the
        // second component uses the character then "2".
        if (!number) number = TemporaryPicture(keys[i], kComponentPartKind, character_ + std::to_string(i + 1));
        askedPictures_.push_back(number);
    }
    askedGroups_ = groups;

    if (!similarLoaded_) {
        // The similar-character lines are loaded and trimmed once per dialog, then reused for
        // every question.
        LoadLineList(app.Paths().Get(PathId::SimilarWords), similarLines_);
        for (std::string& line : similarLines_) line = Trim(line);
        similarLoaded_ = true;
    }
    std::string more;
    for (const std::string& k : keys) {
        more += ",";
        // Each key adds a comma, then either "*" for a key containing "*", or the first
        // similar-character line containing the key with all of this character's keys removed.
        if (Contains(k, "*")) {
            more += "*";
            continue;
        }
        std::string similar;
        for (const std::string& line : similarLines_)
            if (!k.empty() && Contains(line, k)) {
                similar = line;
                break;
            }
        for (const std::string& own : keys) ReplaceAll(similar, own, "");
        more += similar;
    }
    std::vector<int> pictures = askedPictures_;
    // Pieces that are the character's own keys are skipped; the rest become extra pictures in the
    // grey kind.
    for (const std::string& part : Pieces(more)) {
        if (std::find(keys.begin(), keys.end(), part) != keys.end()) continue;
        int number = pictureOf(part);
        if (!number) number = TemporaryPicture(part, kComponentGreyKind, part);
        pictures.push_back(number);
    }

    // Each picture goes to the first free slot a reseeded draw names.
    const int64_t now = ClockSeconds();
    std::vector<int> slots(pictures.size(), 0);
    std::vector<bool> taken(pictures.size(), false);
    // pictures and slots have the same size, so a free slot always exists for each picture.
    for (int picture : pictures) {
        for (int64_t a = 0;; ++a) {
            const size_t slot = static_cast<size_t>(Random(now + a * a)) % slots.size();
            if (!taken[slot]) {
                taken[slot] = true;
                slots[slot] = picture;
                break;
            }
            // Draws repeat once a² outgrows the seed's range; fill in order then.
            if (a > 4 * static_cast<int64_t>(slots.size()) + 64) {
                // With 6 slots the fallback is taken once a passes 88 (4 × 6 + 64), and the
                // picture goes to the first free slot.
                const size_t free = static_cast<size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
                taken[free] = true;
                slots[free] = picture;
                break;
            }
        }
    }
    palettePictures_ = slots;
    const std::string page = app.Paths().Get(PathId::ComponentClickPage);
    if (WritePage(page, ComponentPalettePage(palettePictures_, views_.palette->ViewWidth()))) palette_.ShowPage(page);
    // Component answers index askedPictures_ and askedGroups_ from 0.
    answerPosition_ = 0;
}

// ---- answers ----------------------------------------------------------------------------

void CHanZiExerciseDlg::OnPaletteLink(const std::string& address) {
    const bool stroke = address.rfind(LinkPrefixes::kBiHua, 0) == 0;
    // The text after the prefix must be a whole number from 1 to 1000000; anything else is
    // dropped.
    const std::string argument = Trim(address.substr((stroke ? LinkPrefixes::kBiHua : LinkPrefixes::kCommonPart).size()));
    char* end = nullptr;
    const long number = std::strtol(argument.c_str(), &end, 10);
    if (argument.empty() || *end != '\0' || number < 1 || number > 1000000) return;
    if (!stroke) {
        AnswerComponent(static_cast<int>(number));
        return;
    }
    if (frame_.App().StudyMode == ExerciseModes::Component || !ClickAnswers) return;
    // The clicked picture number is mapped back to its part name and judged as a stroke name.
    AnswerStroke(PartNameOfPicture(partNames_, static_cast<int>(number)), AnswerSource::Clicked);
}

void CHanZiExerciseDlg::OnKey(ExerciseKey key) {
    CKadoHanZiApp& app = frame_.App();
    switch (key.kind) {
        case ExerciseKey::Enter:
            // Enter and other keys do nothing; Down skips to the next question without scoring it.
            return;
        case ExerciseKey::Down:
            NextQuestion();
            return;
        case ExerciseKey::F1:
            break;
        case ExerciseKey::Keypad:
            if (app.StudyMode == ExerciseModes::Component) return;
            // 0 clears the code typed so far, and digits 1 to 9 extend it.
            if (key.digit == 0) {
                typed_.clear();
                return;
            }
            if (key.digit >= 1 && key.digit <= 9) typed_ += static_cast<char>('0' + key.digit);
            break;
        case ExerciseKey::Other:
            return;
    }
    // "1" begins no stroke code: it asks for the demonstration, as F1 does.
    if (key.kind == ExerciseKey::F1 || typed_ == "1") {
        const std::string word = app.CurrentWord;
        study_.strokeDemo.Start(word);
        app.SaveUnknownWord(word);
        return;
    }
    const std::string expected = ExpectedStroke();
    // The code is judged only once it is as long as the expected stroke's code; shorter input
    // waits for more digits.
    if (typed_.size() < TypedCodeLength(expected)) return;
    const std::string answer = StrokeNameOfTypedCode(typed_);
    typed_.clear();
    AnswerStroke(answer, AnswerSource::Typed);
}

void CHanZiExerciseDlg::OnDrawnStroke(const std::vector<StrokeSample>& samples) {
    if (!HandwritingMode) return;
    AnswerStroke(RecognizeStroke(samples), AnswerSource::Drawn, &samples);
}

std::string CHanZiExerciseDlg::ExpectedStroke() const {
    // answerPosition_ counts from 1, while names are indexed from 0.
    return ExerciseStrokeName(study_.strokeNames.StrokeName(character_, answerPosition_ - 1));
}

void CHanZiExerciseDlg::AnswerStroke(const std::string& name, AnswerSource source,
                                     const std::vector<StrokeSample>* drawn) {
    CKadoHanZiApp& app = frame_.App();
    if (app.CurrentWord.empty() || !questionActive_) {
        app.PostNotice(1, G("没有可以测试的汉字。"), 3);
        return;
    }
    if (app.StudyMode == ExerciseModes::Component) return;
    // While a stroke is being drawn, clicked, drawn and heard answers are ignored; typed answers
    // still pass.
    if (source != AnswerSource::Typed && drawing_) return;
    if (answerPosition_ > strokeCount_) return;  // finished: the next question is on its way
    const int stroke = answerPosition_ - 1;
    bool right = SameStroke(name, ExpectedStroke());
    // A drawn stroke the recogniser names wrongly can still count when its shape matches the
    // centre line of the expected stroke in the loaded movie.
    if (!right && source == AnswerSource::Drawn && ShapeSecondOpinion && drawn && shownMovie_ &&
        stroke < static_cast<int>(shownMovie_->strokes.size()))
        right = ShapeMatchesStroke(*drawn, StrokeCentreLine(shownMovie_->strokes[stroke]));
    if (right) StrokeRight(stroke);
    else Wrong(source, name, false);
    PostScore();
}

void CHanZiExerciseDlg::StrokeRight(int strokeIndex) {
    ++correct_;
    drawing_ = true;
    // drawing_ clears when the animation's last step runs.
    steps_.AnimateStroke(strokeIndex, kAnsweredColor, kAnswerStepInterval, [this] { drawing_ = false; });
    if (frame_.App().StudyMode == ExerciseModes::Stroke) {
        // In stroke mode the position jumps to the next asked stroke above it, or past the end.
        // With strokes 2 and 4 asked, a right answer at 2 moves to 4, and at 4 moves to n + 1.
        int next = strokeCount_ + 1;
        for (const std::string& s : askedStrokes_) {
            const int j = std::atoi(s.c_str());
            if (j > answerPosition_ && j < next) next = j;
        }
        answerPosition_ = next;
    } else {
        ++answerPosition_;
    }
    consecutiveWrong_ = 0;
    if (answerPosition_ > strokeCount_) QuestionFinished();
}

void CHanZiExerciseDlg::Wrong(AnswerSource source, const std::string& name, bool component) {
    CKadoHanZiApp& app = frame_.App();
    if (component) app.PostNotice(1, G("您选择的部件错误！"), 3);
    else if (source == AnswerSource::Clicked) app.PostNotice(1, G("您点击的笔画错误！"), 3);
    else if (source == AnswerSource::Drawn && name.empty()) app.PostNotice(1, G("识别笔画失败！"), 3);
    else if (source == AnswerSource::Spoken)
        app.PostNotice(3, G("我听到您说的是：") + name + G("  。答错了！请再做一次。"), 5);
    else app.PostNotice(1, G("您写的笔画是:") + name + G("。写错了，请重写。"), 3);
    ++wrong_;
    ++characterWrong_;
    ++consecutiveWrong_;
    noMistake_ = false;
    // A wrong typed answer arms the timer that clears the typed code 1000 ms later.
    if (source == AnswerSource::Typed) frame_.SetTimer(ExerciseTimers::TypedReset, kTypedResetDelay);
    // Every third wrong answer in a row shows a hint, and the count then starts over.
    if (consecutiveWrong_ > 2) {
        if (component) {
            // In component mode the hint is the first stroke of the group asked now; group entries
            // count from 1, movie strokes from 0.
            const std::vector<int> strokes = ExpandStrokeGroup(askedGroups_[static_cast<size_t>(answerPosition_)]);
            if (!strokes.empty() && strokes.front() >= 1) ShowHint(strokes.front() - 1);
        } else {
            ShowHint(answerPosition_ - 1);
        }
        consecutiveWrong_ = 0;
    }
}

void CHanZiExerciseDlg::ShowHint(int strokeIndex) {
    drawing_ = true;
    hintStroke_ = strokeIndex;
    // The stroke and the question it belongs to are kept for OnHintClearTimer.
    hintQuestion_ = questionSerial_;
    steps_.AnimateStroke(strokeIndex, kAnsweredColor, kHintStepInterval, [this] { drawing_ = false; });
    frame_.SetTimer(ExerciseTimers::HintClear, kHintClearDelay);
}

void CHanZiExerciseDlg::OnHintClearTimer() {
    frame_.KillTimer(ExerciseTimers::HintClear);
    // The timer is killed first, so it fires only once. A hint from an earlier question, or one
    // already cleared, is left alone.
    if (hintQuestion_ != questionSerial_ || hintStroke_ < 0) return;
    // A stroke answered meanwhile stays drawn: only a stroke still asked fades.
    const CKadoHanZiApp& app = frame_.App();
    const bool stillAsked = app.StudyMode == ExerciseModes::Component
                                ? answerPosition_ < static_cast<int>(askedGroups_.size()) &&
                                      [&] {
                                          for (int s : ExpandStrokeGroup(askedGroups_[static_cast<size_t>(answerPosition_)]))
                                              if (s - 1 == hintStroke_) return true;
                                          return false;
                                      }()
                                : answerPosition_ - 1 <= hintStroke_;
    if (!stillAsked) return;
    // Finishing first sends any steps still left, so none of them can recolour the stroke after it
    // is hidden.
    steps_.Finish();
    for (int s = 0; s < kSegmentsPerStroke; ++s) {
        movie_.ColorStrokeSegment(ClipAddress(hintStroke_, s), kHiddenHintColor);
        movie_.ColorGapSegment(ClipAddress(hintStroke_, s), kHiddenHintColor);
    }
    hintStroke_ = -1;
}

void CHanZiExerciseDlg::AnswerComponent(int picture) {
    CKadoHanZiApp& app = frame_.App();
    if (app.StudyMode != ExerciseModes::Component) return;
    if (app.CurrentWord.empty() || !questionActive_) {
        app.PostNotice(1, G("没有可以测试的汉字。"), 3);
        return;
    }
    if (answerPosition_ < 0 || answerPosition_ >= static_cast<int>(askedPictures_.size())) return;
    if (picture != askedPictures_[static_cast<size_t>(answerPosition_)]) {
        Wrong(AnswerSource::Clicked, {}, true);
        return;
    }
    // Components take palette colours in order, wrapping after ten: the third component uses
    // palette[2], and the eleventh uses palette[0].
    const MovieColor color = study_.palette[static_cast<size_t>(answerPosition_) % study_.palette.size()];
    // The group is coloured at once, without animation, and entries below 1 are skipped.
    for (int stroke : ExpandStrokeGroup(askedGroups_[static_cast<size_t>(answerPosition_)])) {
        if (stroke < 1) continue;
        for (int s = 0; s < kSegmentsPerStroke; ++s) {
            movie_.ColorStrokeSegment(ClipAddress(stroke - 1, s), color);
            movie_.ColorGapSegment(ClipAddress(stroke - 1, s), color);
        }
    }
    ++answerPosition_;
    ++correct_;
    consecutiveWrong_ = 0;
    // The score is still posted after the last component.
    if (answerPosition_ >= static_cast<int>(askedPictures_.size())) QuestionFinished();
    PostScore();
}

void CHanZiExerciseDlg::QuestionFinished() {
    CKadoHanZiApp& app = frame_.App();
    // The next question follows 500 ms later through OnFinishTimer.
    frame_.SetTimer(ExerciseTimers::FinishQuestion, kFinishDelay);
    // The book's store reports only failures: nothing to keep off the screen, and a failure
    // must not be lost, so no notice is suppressed around it.
    if (characterWrong_ >= 3) app.SaveUnknownWord(character_);
}

void CHanZiExerciseDlg::PostScore() { frame_.App().PostCaptionNotice(ScoreLine(correct_, wrong_), 20); }

// ---- timers -----------------------------------------------------------------------------

void CHanZiExerciseDlg::OnFinishTimer() {
    frame_.KillTimer(ExerciseTimers::FinishQuestion);
    CKadoHanZiApp& app = frame_.App();
    // A whole character answered without any mistake is removed from the unknown-word store, and
    // every finished character is recorded as studied.
    if (app.StudyMode == ExerciseModes::WholeCharacter && noMistake_) app.DeleteUnknownWord(character_);
    app.RecordStudied(character_);
    questionActive_ = false;
    // With JobKind 11 and a handler set, control returns to the sentence exercise instead of the
    // next question.
    if (app.JobKind == 11 && OnSentenceQuestionDone) OnSentenceQuestionDone();
    else NextQuestion();
}

void CHanZiExerciseDlg::OnTypedResetTimer() {
    frame_.KillTimer(ExerciseTimers::TypedReset);
    typed_.clear();
}

void CHanZiExerciseDlg::Review() {
    CKadoHanZiApp& app = frame_.App();
    app.PaneMode = 9;
    frame_.ShowPaneMode(9);
    // A studied-word store that gives nothing counts as an empty list.
    const std::vector<std::string> studied = app.UserWords().StudiedWords().value_or(std::vector<std::string>{});
    std::vector<std::string> list;
    if (studied.size() <= kReviewCount) {
        list = studied;
    } else {
        // With more studied words than kReviewCount, the list is a run of consecutive words from a
        // random start, wrapping round. For example, start 8 of 10 with a count of 4 gives words
        // 8, 9, 0 and 1.
        const size_t start = static_cast<size_t>(Random(ClockSeconds())) % studied.size();
        for (size_t i = 0; i < kReviewCount; ++i) list.push_back(studied[(start + i) % studied.size()]);
    }
    app.CurrentCharList = std::move(list);
    if (app.CurrentCharList.empty()) {
        app.PostNotice(1, G("没有汉字习题。"), 3);
        return;
    }
    questionIndex_ = -1;
    NextQuestion();
}

void CHanZiExerciseDlg::ToggleSpokenAnswers() {
    SpokenAnswers* spoken = frame_.Spoken();
    // Turning off stops listening and the poll timer. Turning on needs a recogniser that accepts
    // the palette stroke names, and then polls every 1000 ms.
    if (spokenAnswers_) {
        spokenAnswers_ = false;
        if (spoken) spoken->StopListening();
        frame_.KillTimer(ExerciseTimers::SpokenAnswer);
    } else if (!spoken) {
        frame_.App().PostNotice(1, G("这里没有语音识别，语音答题无法使用。"), 5);
    } else if (spoken->Listen(PaletteStrokeNames())) {
        spokenAnswers_ = true;
        frame_.App().PostNotice(3, G("语音答题（试用）：请说出笔画的名称，例如“横”“竖”“撇”。中文识别还不准确。"), 5);
        frame_.SetTimer(ExerciseTimers::SpokenAnswer, 1000);
    }
    // The ribbon check follows the resulting state, including when turning on failed.
    frame_.Ribbon().SetChecked(CommandIds::ID_BISHUN_ASR, spokenAnswers_);
}

void CHanZiExerciseDlg::OnSpokenAnswerTimer() {
    SpokenAnswers* spoken = frame_.Spoken();
    if (!spoken || !spokenAnswers_) return;
    // Each tick answers with at most one heard name.
    if (std::optional<std::string> heard = spoken->TakeHeard()) AnswerStroke(*heard, AnswerSource::Spoken);
}

}  // namespace szt
