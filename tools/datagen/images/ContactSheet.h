#pragma once
/// One PNG that shows sample images of every kind, the stroke steps of 永 and 爱, the static
/// images and a few frames of a stroke movie, read back from a built program folder, so a
/// person can check them at a glance.
#include <QString>

namespace szt::datagen {

/// Throws std::runtime_error when a store cannot be read or the sheet cannot be written.
void WriteContactSheet(const QString& programFolder, const QString& outputPng);

}  // namespace szt::datagen
