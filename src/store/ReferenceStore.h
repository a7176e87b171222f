#pragma once
/// The store operations on the reference databases. Each operation opens its database, runs
/// its queries and closes it before returning; a lock keeps operations from overlapping,
/// because the user-interface thread and job workers both call them.
///
/// Failures give the operation's empty result (false, 0, empty text or list); this layer
/// shows no messages.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "store/PathTable.h"

namespace szt {

class Database;

struct PhraseEntry {
    std::string PhrasePinyin;       ///< with its square brackets
    std::string PhraseExplanation;  ///< "～" replaced by the word; empty for "暂无解释"
};

class ReferenceStore {
public:
    explicit ReferenceStore(const PathTable& paths);
    ~ReferenceStore();

    /// While a batch is open, the image, stroke and movie stores an operation opened stay
    /// open for the next one, and close when the batch ends: a worksheet job takes a hundred
    /// images from two stores, and opening a store costs more than taking one image.
    ///
    ///   { ReferenceStore::Batch batch(store); for (…) store.ExtractPngImage(…); }
    class Batch {
    public:
        explicit Batch(ReferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ReferenceStore& store_;
    };

    /// Writes the image of `key` from the store of `imageKind` to `outputPath`; an existing
    /// output file is deleted first, so a missing key leaves no file. True when written.
    bool ExtractPngImage(std::string_view key, const std::string& outputPath, int imageKind);
    struct ImageRequest {
        std::string key;
        std::string outputPath;
        bool written = false;
    };
    /// ExtractPngImage for many images of one kind, the store opened once: each request
    /// not yet written is tried and marked when its image was written.
    void ExtractPngImages(std::vector<ImageRequest>& requests, int imageKind);
    /// Every key of the store of `imageKind` (GBK), in store order; empty for an unknown kind
    /// or a store that cannot be read.
    std::vector<std::string> ImageKeys(int imageKind);
    /// The stroke image of a character; an older output file stays when the key is missing.
    bool ExtractStrokeImage(std::string_view key, const std::string& outputPath);
    /// The animated image of a character, written to the temporary HanZi.gif.
    bool WriteCharacterGif(std::string_view key);

    PhraseEntry LookupPhrase(std::string_view word);
    /// Teaching level of a character; 0 when absent or the store cannot be opened.
    int GetCharacterLevel(std::string_view character);
    /// Characters whose level is at most that of `character`, in store order.
    std::vector<std::string> GetCharactersUpToLevel(std::string_view character);
    /// Audio keys for "X" or "X(Y)"; at most readTimes + 1 keys, shortest spoken text first.
    std::vector<std::string> FindAudioKeys(std::string_view request, int readTimes);

private:
    bool WriteBlob(PathId store, std::string_view key, const std::string& outputPath);
    bool WriteBlob(Database& db, std::string_view key, const std::string& outputPath);
    int LevelLocked(std::string_view character);

    const PathTable& paths_;
    std::mutex mutex_;
    int batches_ = 0;                                  ///< open batches
    std::map<PathId, std::unique_ptr<Database>> kept_;  ///< stores kept open by them
};

}  // namespace szt
