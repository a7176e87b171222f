#pragma once
/// 一 and 不 read as running text says them, as textbooks print them:
///
/// - 一 before a fourth tone yí (一个 yí gè), before the other tones yì (一起 yì qǐ);
/// - 不 before a fourth tone bú (不是 bú shì);
/// - between a doubled word both are neutral: 看一看 kàn yi kàn, 好不好 hǎo bu hǎo;
/// - 一 keeps yī as a number or an ordinal (第一, 一月, 一号, 一楼, 一年级, 十一, 一二三,
///   一九九八, the 一 of 一点五 and 百分之一), at the end of a word (统一, 唯一) and
///   where no character follows it.
///
/// Only the dictionary readings yī and bù change; a reading the teacher chose stays. A neutral
/// syllable after them counts with its character's first reading (一个 ge: gè).
///
///   ApplyToneChanges(items, pinyins, sources);   // 一 个 不 是  /  yí gè bú shì
#include <string>
#include <vector>

#include "text/PinyinSources.h"

namespace szt {

/// The tone (1–4) of a GBK pinyin syllable; 0 for a neutral one.
int ToneOf(std::string_view syllable);

/// Changes the readings of 一 and 不 in the parallel lists (items of SplitItems, settled or
/// unsettled pinyins; the first reading counts where several are offered).
void ApplyToneChanges(const std::vector<std::string>& items, std::vector<std::string>& pinyins,
                      const PinyinSources& sources);

}  // namespace szt
