/*
 * Writes many pictures. At each step, jobs are grouped by the kind they try at that step, so each
 * kind gets one ExtractPngImages call per step. Any job still unwritten then tries its substitute
 * copy and then the drawn cell.
 */
#include "app/PictureBatch.h"

#include <filesystem>
#include <map>

#include "app/CKadoHanZiApp.h"

namespace szt {

bool CopyPicture(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

void WritePictures(CKadoHanZiApp& app, std::vector<PictureJob>& jobs) {
    // Jobs A with kinds {3,5} and B with {3} share one kind-3 call at step 0; if A stays
    // unwritten, it alone tries 5 at step 1, and step 2 finds nothing and ends.
    for (size_t step = 0;; ++step) {
        std::map<int, std::vector<size_t>> byKind;
        for (size_t i = 0; i < jobs.size(); ++i)
            if (!jobs[i].written && step < jobs[i].kinds.size()) byKind[jobs[i].kinds[step]].push_back(i);
        if (byKind.empty()) break;
        for (auto& [kind, indexes] : byKind) {
            std::vector<CKadoHanZiApp::ImageRequest> requests;
            requests.reserve(indexes.size());
            for (size_t i : indexes) requests.push_back({jobs[i].key, jobs[i].outputPath, false});
            app.ExtractPngImages(requests, kind);
            // Requests were pushed in the order of indexes, so the nth result belongs to
            // indexes[n].
            for (size_t n = 0; n < indexes.size(); ++n) jobs[indexes[n]].written = requests[n].written;
        }
    }
    for (auto& job : jobs) {
        if (job.written) continue;
        if (!job.substitute.empty()) job.written = CopyPicture(job.substitute, job.outputPath);
        if (!job.written && job.drawKind) job.written = app.DrawFallbackCell(job.key, job.outputPath, job.drawKind);
        if (!job.written) {
            std::error_code ec;
            // A job nothing could write leaves no file; a removal error is ignored.
            std::filesystem::remove(job.outputPath, ec);
        }
    }
}

}  // namespace szt
