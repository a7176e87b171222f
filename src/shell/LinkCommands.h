#pragma once
/// The pending-command slot: a dialog that needs the main frame posts one fixed command
/// text; the frame's 300 ms poll runs it. The slot holds one command, so a second post
/// before the poll replaces the first.
///
///   slot.SetAction(LinkCommands::kCombineHanZiPage, [&] { BuildAssemblyPage(); });
///   slot.Post("CombineHanZiPage:");
///   slot.Dispatch();  // runs BuildAssemblyPage; the slot is empty again
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace szt {

namespace LinkCommands {
inline constexpr std::string_view kTextExerciseData = "GetHanZiTextExerciseData:";
inline constexpr std::string_view kCombineHanZiPage = "CombineHanZiPage:";
inline constexpr std::string_view kHanZiJieLongPage = "HanZiJieLongPage:";
inline constexpr std::string_view kCombineSentencePage = "CombineSentencePage:";
/// Posted when the pane group changes so that players of other panes pause.
inline constexpr std::string_view kMainPlayerPause = "MainPlayerPause:";
inline constexpr std::string_view kMakeScriptPlayerPause = "MakeScriptPlayerPause:";
}  // namespace LinkCommands

class LinkCommandSlot {
public:
    void Post(std::string text) { pending_ = std::move(text); }
    const std::string& Pending() const { return pending_; }

    /// The action of one of the dispatched commands; other texts cannot be given actions.
    bool SetAction(std::string_view command, std::function<void()> action);

    /// Runs the action of the first command the slot begins with, in the dispatcher's fixed
    /// order; the slot is empty afterwards whether or not anything matched.
    void Dispatch();

private:
    static constexpr std::array<std::string_view, 4> kOrder = {
        LinkCommands::kTextExerciseData, LinkCommands::kCombineHanZiPage, LinkCommands::kHanZiJieLongPage,
        LinkCommands::kCombineSentencePage};
    std::string pending_;
    std::map<std::string_view, std::function<void()>> actions_;
};

}  // namespace szt
