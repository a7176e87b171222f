/*
 * Registers actions for a fixed list of command prefixes and, on dispatch, runs the action of the
 * first prefix the pending text begins with.
 */
#include "shell/LinkCommands.h"

#include <algorithm>

namespace szt {

bool LinkCommandSlot::SetAction(std::string_view command, std::function<void()> action) {
    auto known = std::find(kOrder.begin(), kOrder.end(), command);
    if (known == kOrder.end()) return false;
    // The key is the view from kOrder, not the caller's view, so the map never keys on a string
    // that might not outlive it.
    actions_[*known] = std::move(action);
    return true;
}

void LinkCommandSlot::Dispatch() {
    // Text of one character or less is dropped without matching any command.
    if (pending_.size() <= 1) {
        pending_.clear();
        return;
    }
    // The text is taken out and the slot cleared before the action runs, so a command the action
    // posts is kept for the next poll.
    std::string command = std::move(pending_);
    pending_.clear();
    for (std::string_view c : kOrder) {
        // This is a prefix match: anything after the command name is ignored, and the first name
        // in kOrder that matches wins.
        if (command.compare(0, c.size(), c) != 0) continue;
        auto it = actions_.find(c);
        if (it != actions_.end() && it->second) it->second();
        return;
    }
}

}  // namespace szt
