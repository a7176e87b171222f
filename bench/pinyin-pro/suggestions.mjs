// The pinyin-pro side of bench/compare-suggestions: reads the JSON lines of szt_reading_compare
// and checks every suggested reading against the reading pinyin-pro gives that character in
// the same text (tone marks, no tone sandhi: the readings offered are citation readings).
// Places listed in CHECKED (before[character]after, then the reading) are where pinyin-pro
// is wrong; a second figure counts agreement with those readings instead.
//   node suggestions.mjs MODULE_DIR JSONL CHECKED [--list]
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const [moduleDir, file, checkedFile, list] = process.argv.slice(2);
const require = createRequire(join(moduleDir, 'package.json'));
const { pinyin } = require('pinyin-pro');
const norm = (s) => s.normalize('NFC');

const checked = [];
for (const line of readFileSync(checkedFile, 'utf8').split('\n')) {
    const m = line.match(/^([^#\t]*)\[(.)\]([^\t]*)\t(\S+)/u);
    if (m) checked.push({ before: m[1], char: m[2], after: m[3], reading: norm(m[4]) });
}
const checkedReading = (chars, at) => {
    const shown = chars.map((c) => (c === '\n' ? '/' : c));
    for (const c of checked)
        if (shown[at] === c.char && shown.slice(Math.max(0, at - [...c.before].length), at).join('') === c.before &&
            shown.slice(at + 1, at + 1 + [...c.after].length).join('') === c.after)
            return c.reading;
    return null;
};

const total = { unsettled: 0, agree: 0, first: 0, offered: 0, ms: 0, items: 0, right: 0, corrected: 0, firstRight: 0 };
const bySource = {};
const misses = [];
for (const line of readFileSync(file, 'utf8').split('\n').filter(Boolean)) {
    const f = JSON.parse(line);
    const chars = [...f.text];
    const theirs = new Array(chars.length).fill('');
    let at = 0;
    for (const r of pinyin(f.text, { type: 'all', toneSandhi: false })) {
        theirs[at] = r.isZh ? norm(r.pinyin) : '';
        at += [...r.origin].length;
    }
    const mine = { unsettled: 0, agree: 0, right: 0 };
    for (const u of f.unsettled) {
        const their = theirs[u.at];
        const offered = u.offered.map(norm);
        const agree = norm(u.suggested) === their;
        mine.unsettled++;
        mine.agree += agree;
        const right = checkedReading(chars, u.at);
        if (right !== null) total.corrected++;
        mine.right += norm(u.suggested) === (right ?? their);
        total.firstRight += offered[0] === (right ?? their);
        total.first += offered[0] === their;
        total.offered += offered.includes(their);
        const s = (bySource[u.source] ??= { n: 0, agree: 0 });
        s.n++;
        s.agree += agree;
        if (!agree) {
            const context = chars.slice(Math.max(0, u.at - 6), u.at).join('') + '[' + chars[u.at] + ']' +
                chars.slice(u.at + 1, u.at + 7).join('');
            misses.push(`${context.replace(/\n/g, '/')}\tours ${u.suggested} (${u.source})\tpinyin-pro ${their}\toffered ${offered.join('*')}`);
        }
    }
    total.unsettled += mine.unsettled;
    total.agree += mine.agree;
    total.right += mine.right;
    total.ms += f.ms;
    total.items += f.items;
    const pct = mine.unsettled ? (100 * mine.agree / mine.unsettled).toFixed(1) : '-';
    const rightPct = mine.unsettled ? (100 * mine.right / mine.unsettled).toFixed(1) : '-';
    console.log(`${f.file.split('/').pop().padEnd(22)} ${String(f.items).padStart(5)} items ${String(mine.unsettled).padStart(4)} unsettled  agree ${String(mine.agree).padStart(4)}  ${pct.padStart(5)}%   checked ${rightPct.padStart(5)}%`);
}
const pct = (a, b) => (b ? (100 * a / b).toFixed(1) : '-') + '%';
console.log(`${'all'.padEnd(22)} ${String(total.items).padStart(5)} items ${String(total.unsettled).padStart(4)} unsettled  agree ${String(total.agree).padStart(4)}  ${pct(total.agree, total.unsettled).padStart(6)}   checked ${pct(total.right, total.unsettled).padStart(6)}`);
console.log(`agree: the reading pinyin-pro gives in context; checked: the same, except at the ${total.corrected} places of the checked list where pinyin-pro is wrong`);
console.log(`the first reading instead: agree ${pct(total.first, total.unsettled)}, checked ${pct(total.firstRight, total.unsettled)}; pinyin-pro's reading among those offered: ${pct(total.offered, total.unsettled)}`);
console.log('by step: ' + Object.entries(bySource).map(([k, v]) => `${k} ${v.agree}/${v.n}`).join(', '));
console.log(`suggestion time, all files: ${total.ms.toFixed(2)} ms`);
if (list) for (const m of misses) console.log('  ' + m);
