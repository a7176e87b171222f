#pragma once
/// The copybook and tracing documents of the export pipeline: their page builders, which
/// build the page from the item lists once the preparation job has written the images, and
/// their rows of the document table.
#include <string>

#include "app/CKadoHanZiApp.h"
#include "worksheet/DocumentTable.h"

namespace szt {

std::string WriteTracingRowsPage(CKadoHanZiApp& app);           // job 2
std::string WriteFillInPage(CKadoHanZiApp& app);                // job 9
std::string WriteCopybookPage(CKadoHanZiApp& app);              // job 5
std::string WriteTracingCopybookPage(CKadoHanZiApp& app);       // job 6
/// Also copies the empty grid to HanZiGeBlank.png in the temporary image folder.
std::string WriteTracingGridCopybookPage(CKadoHanZiApp& app);   // job 7
std::string WriteNameCopybookPage(CKadoHanZiApp& app);          // job 10
std::string WritePairedGridPage(CKadoHanZiApp& app);            // job 12

/// Adds the seven documents (job kinds 2, 5, 6, 7, 9 with its answer 109, 10, 12).
void AddCopybookDocuments(DocumentTable& documents);

}  // namespace szt
