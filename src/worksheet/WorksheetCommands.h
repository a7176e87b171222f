#pragma once
/// The commands of the worksheet workspace that end in a PDF: 汉字 (看拼音写汉字, 32804) and
/// 拼音 (看汉字写拼音, 32805), the stroke-picture switch 笔画图 (32979), the preparation jobs
/// and documents of the two sheets, and the export stages every document shares.
///
/// The returned pipeline lives as long as the frame's handlers. Other modules add their
/// documents to it and end their export commands with `StartExport`:
///
///   ExportPipeline& pipeline = RegisterWorksheetCommands(frame);
///   RegisterCopybookCommands(frame, pipeline);
#include <string_view>

#include "worksheet/AnnotatedList.h"

namespace szt {

class CMainFrame;
class CKadoHanZiApp;
class ExportPipeline;

ExportPipeline& RegisterWorksheetCommands(CMainFrame& frame);

/// The checks the export commands of the annotated list share: an empty pane runs 注音
/// instead, unsettled readings (unless 忽略 is on) are highlighted and warned about. True
/// when the export may go on.
bool AnnotatedListReady(CMainFrame& frame);

/// The item lists an export prints from the annotated list. Readings still unsettled (the
/// export goes on only while 忽略 is on) take their suggested reading, or their first one
/// when the IgnoreTakesFirstReading setting asks for it.
ItemLists ExportItemLists(CKadoHanZiApp& app, std::string_view annotatedList);

/// Refuses, with the job runner's notice, while a preparation job still reads the lists or an
/// export still converting will make its answer sheet from them.
bool ListsFree(CMainFrame& frame);

}  // namespace szt
