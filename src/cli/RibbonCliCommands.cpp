// ribbon: the command table as the desktop ribbon shows it, with each command's state here.
#include <ostream>

#include "cli/CliCommands.h"
#include "shell/CommandTable.h"

namespace szt {
namespace {

// Prints each category, or only the one named, followed by one tab-separated row per element:
// panel, label ("-" when empty), id, id name, and whether the main frame handles that id. Combo
// boxes count as handled without asking the frame. An unknown category is a usage error before
// anything is printed.
int Ribbon(CliContext& c) {
    const std::string only = c.options.arguments.empty() ? std::string() : c.options.arguments[0];
    if (!only.empty() && !FindCategory(only)) return c.UsageError("no category named " + only);
    CMainFrame& frame = c.session.Frame();
    for (const RibbonCategory& category : RibbonCategories()) {
        if (!only.empty() && only != category.name) continue;
        c.out << category.name << (category.hiddenAtStart ? "\t(hidden at start)" : "") << "\n";
        for (const RibbonPanel& panel : category.panels)
            for (const RibbonElement& e : panel.elements) {
                const bool handled = e.kind == ElementKind::ComboBox || frame.HasCommand(e.id);
                c.out << "\t" << panel.name << "\t" << (*e.label ? e.label : "-") << "\t" << e.id << "\t" << e.idName
                      << "\t" << (handled ? "handled" : "no handler") << "\n";
            }
    }
    return 0;
}

}  // namespace

void AddRibbonCliCommands(CliCommandTable& table) {
    table["ribbon"] = {"ribbon [CATEGORY]        the ribbon's commands: panel, label, id, whether handled", Ribbon, false};
}

}  // namespace szt
