#pragma once
/// The ribbon as data: categories, panels and elements with their command ids, labels and
/// update rules; the combo boxes with their items and initial texts; the colour buttons; the
/// command prompts; the application menu, the quick-access toolbar and the accelerators.
/// The desktop ribbon is drawn from this table and the CLI lists it, so both agree on what
/// exists and which commands a category holds.
///
/// Texts here are UTF-8 source literals; they become GBK when they enter the ribbon model
/// (`ApplyInitialRibbonValues`).
///
///   for (const RibbonCategory& c : RibbonCategories())
///       if (!c.hiddenAtStart) AddTab(c.name);
#include <span>
#include <string>
#include <vector>

#include "platform/NoticeViews.h"

namespace szt {

class RibbonModel;

enum class ElementKind { Button, ComboBox, ColorButton };

/// How an element's enabled and checked state follow the program's state; the value of a
/// rule lives in `RibbonElement::ruleValue`. Whatever the rule, an element whose command
/// has no handler is disabled.
enum class StateRule {
    Always,                  ///< enabled, never checked
    CheckedWhenStudyMode,    ///< checked when StudyMode == ruleValue
    CheckedWhenPaneMode,     ///< checked when PaneMode == ruleValue
    CheckedWhenLastCount,    ///< checked when LastCountCombo == ruleValue
    CheckedFlag,             ///< checked while the ribbon model's check flag of the id is set
    EnabledWithCurrentWord,  ///< enabled when a current word exists
    EnabledWhileRecording,
    EnabledWhileNotRecording,
    EnabledWhileSubtitles,   ///< enabled while the desktop subtitles are on
    CheckedFlagInPaneMode,   ///< enabled only when PaneMode == ruleValue; checked by its flag
    EnabledWhileRecognitionReady,  ///< enabled once a recognition grammar has loaded
    CheckedWhenWordLength,   ///< checked when the games' word length == ruleValue
    EnabledWhileTestOpen,    ///< enabled while the shown test is not handed in
    EnabledWhileTestSubmitted,
};

struct RibbonElement {
    const char* label;  ///< "" for an element without a label
    ElementKind kind;
    const char* idName;
    int id;
    StateRule rule = StateRule::Always;
    int ruleValue = 0;
    bool inMenu = false;  ///< an item of the drop-down menu of the button before it
};

struct RibbonPanel {
    const char* name;
    std::vector<RibbonElement> elements;
};

struct RibbonCategory {
    const char* name;
    bool hiddenAtStart;
    std::vector<RibbonPanel> panels;
};

struct ComboSpec {
    int id;
    std::vector<const char*> items;
    const char* initial;
};

struct ColorButtonSpec {
    int id;
    Rgb initial;
};

/// The tooltip of a command: the title in bold above the description.
struct CommandPrompt {
    int id;
    const char* description;
    const char* title;
};

struct MenuCommand {
    const char* label;
    int id;
};

struct Accelerator {
    const char* keys;  ///< in the portable form "Ctrl+N", "Shift+F6", "Esc"
    int id;
};

/// The nine categories in ribbon order: 目录, 学习, 练习, 考试, 游戏, 语音, 书写, 阅读, 配置.
const std::vector<RibbonCategory>& RibbonCategories();
const RibbonCategory* FindCategory(std::string_view utf8Name);
/// Every element with this id (an id may appear in several categories), in ribbon order.
std::vector<const RibbonElement*> FindElements(int id);

const std::vector<ComboSpec>& ComboSpecs();
const ComboSpec* FindCombo(int id);
const std::vector<ColorButtonSpec>& ColorButtonSpecs();
const ColorButtonSpec* FindColorButton(int id);
/// Null when the id has no prompt; its tooltip then shows only the element text.
const CommandPrompt* FindPrompt(int id);

/// The application button's menu: exit, the looks, about.
const std::vector<MenuCommand>& ApplicationMenu();
const std::vector<MenuCommand>& LookMenu();
const std::vector<MenuCommand>& QuickAccessCommands();
const std::vector<Accelerator>& Accelerators();

inline constexpr const char* kRecentDocumentsLabel = "最近使用的文档";
inline constexpr int kRecentDocumentsWidth = 300;
inline constexpr int kRecentDocumentsCount = 4;

/// Puts the initial combo texts into the ribbon model (as GBK).
void ApplyInitialRibbonValues(RibbonModel& ribbon);

}  // namespace szt
