/*
 * Turns a GBK sentence into its lookup key. Marks become blanks, blank runs collapse, each end
 * gets one blank, blanks turn into underscores, and ASCII letters are lowered one character at a
 * time.
 */
#include "text/SentenceKey.h"

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {

std::string GbkToLower(std::string_view gbk) {
    std::string out(gbk);
    for (size_t i = 0; i < out.size();) {
        // GbkCharLength steps over a two-byte character whole, so its trail byte is never lowered,
        // even when it falls in A–Z.
        const size_t n = GbkCharLength(out, i);
        if (n == 1 && out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
        i += n;
    }
    return out;
}

std::string MakeSentenceKey(std::string_view gbkSentence) {
    static const std::string kBreaks[] = {"*", ".", ",", ";", "?", "!", "'", Utf8ToGbk("’"), Utf8ToGbk("—"),
                                          Utf8ToGbk("；"), Utf8ToGbk("，"), Utf8ToGbk("‘"), "\""};
    std::string s(gbkSentence);
    for (const std::string& mark : kBreaks) ReplaceAll(s, mark, " ");
    for (size_t run = 6; run >= 2; --run) ReplaceAll(s, std::string(run, ' '), " ");
    s = " " + Trim(s) + " ";
    ReplaceAll(s, " ", "_");
    return GbkToLower(s);
}

}  // namespace szt
