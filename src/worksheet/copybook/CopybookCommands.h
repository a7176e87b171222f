#pragma once
/// The copybook and tracing documents: 描红 (32871) and 填空 (32956) of the writing tab; 描红
/// (32941), 字帖 (32916), 描红字帖 (32942), 强化字帖 (32980) and 句子字帖 (32981) of the study
/// tab. Each command prepares the item lists and hands its job kind to the export pipeline,
/// which runs the preparation job, writes the page and converts it.
namespace szt {

class CMainFrame;
class ExportPipeline;

/// Registers the commands, their preparation jobs and their documents. `pipeline` must live
/// as long as the frame's handlers.
void RegisterCopybookCommands(CMainFrame& frame, ExportPipeline& pipeline);

}  // namespace szt
