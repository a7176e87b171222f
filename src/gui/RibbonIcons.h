#pragma once
/// The icons of the ribbon's large buttons and quick-access commands: one table from
/// command id to a freedesktop icon name, looked up in the icon theme the set-up scripts
/// install (Breeze). A command without a row shows its text alone.
#include <QIcon>

namespace szt {

/// Makes the installed icon theme the one icons are taken from; false when none is found.
bool UseIconTheme();

/// The icon name of a command, or null.
const char* RibbonIconName(int commandId);
/// The icon of a command; null when it has none or the theme lacks it.
QIcon RibbonIcon(int commandId);

}  // namespace szt
