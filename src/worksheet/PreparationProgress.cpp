/*
 * Posts a kind-3 preparation notice; the GBK label is built once, and 98 or more shows as 100.
 */
#include "worksheet/PreparationProgress.h"

#include <string>

#include "text/Encoding.h"

namespace szt {

void PostPreparationProgress(CKadoHanZiApp& app, int percent) {
    static const std::string label = Utf8ToGbk("正在准备数据：");
    app.PostNotice(3, label + std::to_string(percent >= 98 ? 100 : percent) + "%", 1);
}

}  // namespace szt
