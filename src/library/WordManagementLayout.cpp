/*
 * Computes the rectangles of the word-management pane from its client size; Rect clamps every
 * width and height at zero, so a tiny pane gets empty controls rather than negative ones.
 */
#include "library/WordManagementLayout.h"

#include <algorithm>

namespace szt {
namespace {

PaneRect Rect(int x, int y, int width, int height) { return {x, y, std::max(0, width), std::max(0, height)}; }

}  // namespace

WordManagementLayout LayOutWordManagement(int w, int h) {
    // For h = 700, movie = 290 and left = 450; since 160 + (h/2 - 60) equals h/2 + 100, the
    // browser's left edge always meets the movies' right edge.
    const int movie = h / 2 - 60;
    const int left = h / 2 + 100;  // the movies end where the page begins
    WordManagementLayout l;
    l.list = Rect(0, 0, 160, h - 120);
    l.strokeMovie = Rect(160, 0, movie, movie);
    l.componentMovie = Rect(160, movie, movie, movie);
    l.information = Rect(0, h - 120, left, 120);
    l.browser = Rect(left, 0, w - left, h);
    return l;
}

}  // namespace szt
