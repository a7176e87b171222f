#pragma once
/// The program's font faces: "楷体" (lesson and reading text) and "汉语拼音" (pinyin panes,
/// the subtitle window) are names, not installed families. They resolve to a Kai font
/// where one is installed, the same face the reference images were rendered with.
namespace szt {

void RegisterFontFaces();

}  // namespace szt
