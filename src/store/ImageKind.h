#pragma once
#include <optional>

#include "store/PathTable.h"

namespace szt {

/// Image database selected by an ImageKind number; none for an unknown kind.
std::optional<PathId> ImageStoreOfKind(int kind);

}  // namespace szt
