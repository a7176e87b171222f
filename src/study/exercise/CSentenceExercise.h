#pragma once
/// The sentence exercise (句子, StudyMode 34): the lesson text sentence by sentence, each
/// shown as a row of pinyin over character pictures in the exercise window's palette page,
/// the character asked a question mark and those still to come empty grids. Every character
/// is written stroke by stroke as in 整字; a finished one takes its place in the row.
///
///   CSentenceExercise sentences(frame, exercise);
///   sentences.Start();            // 第1句/共N句; preparation job 11 writes the pictures
///   …                             // questions run in the exercise window
///   // "GetHanZiTextExerciseData:" moves to the next sentence, "已完成练习。" after the last
#include <string>
#include <vector>

#include "study/exercise/SplitCharsAndPinyins.h"

namespace szt {

class CMainFrame;
class CHanZiExerciseDlg;
class StrokeNames;

namespace SentenceTimers {
/// Waits for job 11, then shows the row and asks its first character.
inline constexpr int RowReady = 364910;
}  // namespace SentenceTimers

class CSentenceExercise {
public:
    static constexpr int kStudyMode = 34;
    static constexpr int kJobKind = 11;

    CSentenceExercise(CMainFrame& frame, CHanZiExerciseDlg& exercise, StrokeNames& names);

    /// 句子: the sentences of the lesson text box, from the first.
    void Start();
    /// The next sentence ("GetHanZiTextExerciseData:").
    void NextSentenceData();
    /// Job 11 (worker thread): the row's pictures.
    void PrepareRow();
    void OnRowReady();
    /// A character of the row finished (the exercise hands over while JobKind is 11).
    void OnCharacterDone();

    /// 小图, 适中, 大图: the size of the row's cells.
    int PictureSize = 2;

    const std::vector<std::string>& Sentences() const { return sentences_; }
    int Counter() const { return counter_; }
    int Position() const { return position_; }
    const CharsAndPinyins& Row() const { return row_; }
    /// The row's page and the picture of item `i` (kind "PinYin" or "HanZi").
    std::string RowPage() const;
    std::string RowPicture(const char* kind, size_t i) const;

private:
    void StartSentence();
    void WriteRowPage();
    void ShowCharacter(size_t i);
    bool Askable(const std::string& character);

    CMainFrame& frame_;
    CHanZiExerciseDlg& exercise_;
    StrokeNames& names_;
    std::vector<std::string> sentences_;
    int counter_ = 0;
    int position_ = -1;
    CharsAndPinyins row_;
};

}  // namespace szt
