#pragma once
/// The program folder ships font aliases ("楷体", "汉语拼音") beside its pinyin font in
/// Resource/fonts.conf; a browser started by a tool of AppData/Tools finds them through
/// fontconfig once FONTCONFIG_FILE names that file. A configuration the caller set stays.
namespace szt {

void UseProgramFonts();

}  // namespace szt
