#pragma once
/// Builds the image stores, the stroke-picture store and the stroke movies of a program
/// folder from the installed sources.
#include <QString>

#include <string>
#include <vector>

namespace szt::datagen {

struct ImageSources {
    QString strokeData;   ///< the hanzi-writer-data package folder
    QString unihan;       ///< folder with Unihan_OtherMappings.txt.bz2 and Unihan_Readings.txt.bz2
    QString fontRegular;  ///< LXGW WenKai Regular
    QString fontBold;     ///< LXGW WenKai Bold
};

struct BuildReport {
    size_t characters = 0, pinyin = 0, punctuation = 0, components = 0, componentPictures = 0, strokePictures = 0,
           movies = 0;
    std::vector<std::string> withoutStrokes;  ///< characters the stroke source lacks
};

/// Writes everything below `programFolder`/AppData; throws std::runtime_error on failure.
/// Needs a QGuiApplication.
BuildReport BuildImageStores(const ImageSources& sources, const QString& programFolder, bool full);

/// Text that changes whenever an input or the generator itself changes.
QString SourceFingerprint(const ImageSources& sources, const QString& programFolder, bool full);

}  // namespace szt::datagen
