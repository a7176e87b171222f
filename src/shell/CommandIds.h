#pragma once
/// Ribbon command ids and the timer ids of the main frame.

namespace szt {

namespace CommandIds {
inline constexpr int ID_GETHZ_FROMTXT = 32937;  // 提取汉字
inline constexpr int ID_GETCZ_FROMTXT = 32984;  // 提取词组
}  // namespace CommandIds

namespace TimerIds {
inline constexpr int LinkCommandPoll = 666;
inline constexpr int StartStage1 = 1001;
inline constexpr int StartStage2 = 1002;
inline constexpr int DisplayTick = 1006;
inline constexpr int ClearSubtitle = 1007;
inline constexpr int HideCaption = 1008;
inline constexpr int DialogueOutputPoll = 4100;
inline constexpr int ExportPage = 5100;
inline constexpr int ExportWatch = 5200;
inline constexpr int AnswerPage = 5300;
inline constexpr int AnswerConvert = 5400;
inline constexpr int ShowChosenWords = 6100;
inline constexpr int RunAnnotation = 6200;
}  // namespace TimerIds

namespace PaneIds {
inline constexpr int StatusText = 32845;
}

}  // namespace szt
