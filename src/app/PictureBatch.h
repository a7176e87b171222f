#pragma once
/// Many pictures out of the image stores at once, each by its own chain: the store kinds in
/// order, then a fixed picture to copy, then (for character kinds) the cell drawn from the
/// program's font. Each store is opened once per step, whatever the number of pictures.
#include <string>
#include <vector>

namespace szt {

class CKadoHanZiApp;

struct PictureJob {
    std::string key;         ///< GBK
    std::string outputPath;
    std::vector<int> kinds;  ///< image kinds tried in order
    std::string substitute;  ///< copied when no kind has the key; empty: none
    int drawKind = 0;        ///< drawn in this kind's look when all else failed; 0: not drawn
    bool written = false;
};

/// Writes every job's picture; a job that nothing could write leaves no file.
void WritePictures(CKadoHanZiApp& app, std::vector<PictureJob>& jobs);

/// Copies `from` over `to`; false when it could not.
bool CopyPicture(const std::string& from, const std::string& to);

}  // namespace szt
