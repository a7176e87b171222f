/*
 * Plain int codes in two separate sets: the kind of work a preparation job does, and the study
 * function in progress. The two sets share names but not values, so WritingTracing is 2 as a job
 * kind and 707 as a study mode, and a code is only meaningful within its own set. Each answer job
 * kind is its base kind plus 100.
 */
#pragma once
/// Codes of the preparation job's work (JobKind) and of the function in progress
/// (StudyMode).

namespace szt {

namespace JobKinds {
inline constexpr int LookPinyin = 1;
// LookPinyin plus 100, the same pattern as LookCharacterAnswer (103) and FillInAnswer (109).
inline constexpr int LookPinyinAnswer = 101;
inline constexpr int WritingTracing = 2;
inline constexpr int LookCharacter = 3;
inline constexpr int LookCharacterAnswer = 103;
inline constexpr int Copybook = 5;
inline constexpr int StudyTracing = 6;
inline constexpr int TracingCopybook = 7;
inline constexpr int FillIn = 9;
inline constexpr int FillInAnswer = 109;
inline constexpr int NameCopybook = 10;
inline constexpr int SentenceExercise = 11;
inline constexpr int SentenceCopybook = 12;
inline constexpr int TestGeneration = 20;
}  // namespace JobKinds

namespace StudyModes {
// Most study modes fall in the 700s; ReadingView, ReadingViewPinyin and CharacterList use small
// codes instead.
inline constexpr int ClipboardToWorksheet = 701;
inline constexpr int Annotate = 702;
inline constexpr int SelectWords = 703;
inline constexpr int LookPinyinExport = 705;
inline constexpr int LookCharacterExport = 706;
inline constexpr int WritingTracing = 707;
inline constexpr int WordsAndPhrases = 708;
inline constexpr int FillIn = 709;
inline constexpr int StudyTracing = 710;
inline constexpr int Copybook = 711;
inline constexpr int TracingCopybook = 712;
inline constexpr int NameCopybook = 713;
inline constexpr int SentenceCopybook = 714;
inline constexpr int Marking = 718;
inline constexpr int ReadingView = 10;
inline constexpr int ReadingViewPinyin = 12;
inline constexpr int CharacterList = 21;
}  // namespace StudyModes

}  // namespace szt
