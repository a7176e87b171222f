/*
 * Builds the mask for an n-byte match from n/2 two-byte mask characters.
 */
#include "text/Mask.h"

namespace szt {

std::string MakeMask(size_t byteLength) {
    std::string mask;
    mask.reserve(byteLength);
    for (size_t i = 0; i < byteLength / 2; ++i) mask.append(MaskChar);
    return mask;
}

}  // namespace szt
