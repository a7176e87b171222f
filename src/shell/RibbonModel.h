#pragma once
/// The state the ribbon shows and the commands read: the text of each editable combo and the
/// checked state of each check button, by command id. The desktop ribbon and the CLI set the
/// same values, so the handlers read them the same way.
#include <functional>
#include <map>
#include <string>

#include "platform/NoticeViews.h"

namespace szt {

class RibbonModel {
public:
    /// GBK text of a combo; empty when never set.
    std::string ComboText(int id) const;
    void SetComboText(int id, std::string gbk);
    /// True once the combo has been given a text (the ribbon has it).
    bool HasCombo(int id) const { return combos_.count(id) != 0; }

    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);

    /// The colour of a colour button; black when never set.
    Rgb Color(int id) const;
    void SetColor(int id, Rgb color);

    /// Called with the id of every control whose value changed (the desktop ribbon repaints).
    void OnChanged(std::function<void(int id)> handler) { onChanged_ = std::move(handler); }

private:
    std::map<int, std::string> combos_;
    std::map<int, bool> checked_;
    std::map<int, Rgb> colors_;
    std::function<void(int)> onChanged_;
};

}  // namespace szt
