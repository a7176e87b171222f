/*
 * Keeps the ribbon's values in three maps keyed by command id. A getter returns empty text, false
 * or a default Rgb for an id that was never set. Each setter stores the value and then calls the
 * change handler, if one is installed, even when the value did not change.
 */
#include "shell/RibbonModel.h"

namespace szt {

std::string RibbonModel::ComboText(int id) const {
    auto it = combos_.find(id);
    return it == combos_.end() ? std::string() : it->second;
}

void RibbonModel::SetComboText(int id, std::string gbk) {
    combos_[id] = std::move(gbk);
    if (onChanged_) onChanged_(id);
}

bool RibbonModel::IsChecked(int id) const {
    auto it = checked_.find(id);
    return it != checked_.end() && it->second;
}

void RibbonModel::SetChecked(int id, bool checked) {
    checked_[id] = checked;
    if (onChanged_) onChanged_(id);
}

Rgb RibbonModel::Color(int id) const {
    auto it = colors_.find(id);
    return it == colors_.end() ? Rgb{} : it->second;
}

void RibbonModel::SetColor(int id, Rgb color) {
    colors_[id] = color;
    if (onChanged_) onChanged_(id);
}

}  // namespace szt
