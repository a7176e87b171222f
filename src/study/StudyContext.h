#pragma once
/// What the study module's windows share: the stroke-name store, the stroke palette and the
/// stroke demonstration window. Made once by RegisterStudyModule and kept by the handlers it
/// installs.
#include <functional>
#include <memory>
#include <string>

#include "app/CKadoHanZiApp.h"
#include "study/CShowHanZiStrokeDlg.h"
#include "study/StrokeNames.h"
#include "study/StrokePalette.h"

namespace szt {

class CMainFrame;

struct StudyContext {
    explicit StudyContext(CMainFrame& frame);

    CMainFrame& frame;
    StrokeNames strokeNames;
    StrokePalette palette = StartupStrokePalette();
    CShowHanZiStrokeDlg strokeDemo;
    /// Adds a word to the unknown-word store; set by the character list, nothing until then.
    std::function<void(const std::string& word)> saveUnknownWord;
};

}  // namespace szt
