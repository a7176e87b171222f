#pragma once
/// The images of the related-words page, copied out of the image stores into the page's own
/// image folder (AppData/temp/HanZiForm/png): "BasicPinYin<n>.png" and "BasicHanZi<n>.png"
/// for the first section, "PinYin<n>.png" and "HanZi<n>.png" for the second.
#include "app/CKadoHanZiApp.h"
#include "library/RelatedWords.h"

namespace szt {

/// False, with the notice "汉字和拼音个数不相等！", when a section's lists differ in length;
/// nothing is written then. A missing pinyin image becomes blank.png, a missing character
/// image the empty writing grid.
bool PrepareRelatedWordImages(CKadoHanZiApp& app, const RelatedWords& words);

}  // namespace szt
