// The pinyin-pro side of bench/compare-printed: reads the JSON lines of szt_printed_readings
// (a line's items and the readings the sheets print for them) and checks the reading of every
// Chinese character against pinyin-pro's for the same items in context, with its tone
// sandhi on (一 and 不 as spoken). Places listed in CHECKED (before[character]after, then
// the reading; line breaks as /) are where pinyin-pro is wrong, checked by hand; a second
// figure counts agreement with those readings instead.
//   node printed.mjs MODULE_DIR JSONL CHECKED [--list]
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const [moduleDir, file, checkedFile, list] = process.argv.slice(2);
const require = createRequire(join(moduleDir, 'package.json'));
const { pinyin } = require('pinyin-pro');
const norm = (s) => s.normalize('NFC');
const isHan = (c) => /^\p{Script=Han}$/u.test(c);

const checked = [];
for (const line of readFileSync(checkedFile, 'utf8').split('\n')) {
    const m = line.match(/^([^#\t]*)\[(.)\]([^\t]*)\t(\S+)/u);
    if (m) checked.push({ before: m[1], char: m[2], after: m[3], reading: norm(m[4]) });
}
const checkedReading = (chars, at) => {
    for (const c of checked)
        if (chars[at] === c.char && chars.slice(Math.max(0, at - [...c.before].length), at).join('') === c.before &&
            chars.slice(at + 1, at + 1 + [...c.after].length).join('') === c.after)
            return c.reading;
    return null;
};

const files = new Map();
for (const line of readFileSync(file, 'utf8').split('\n').filter(Boolean)) {
    const l = JSON.parse(line);
    // The items spelled out: each Chinese item is one character of that text.
    const chars = l.items.map((i) => (i === '#' ? '/' : i === '&' ? ' ' : i));
    const text = chars.join('');
    const theirs = [];
    for (const r of pinyin(text, { type: 'all', toneSandhi: true }))
        for (const c of [...r.origin]) theirs.push(r.isZh ? norm(r.pinyin) : '');
    // Back from the characters of the text to the items.
    const theirByItem = [];
    let at = 0;
    for (const item of chars) {
        theirByItem.push(theirs[at] ?? '');
        at += [...item].length;
    }
    const f = files.get(l.file) ?? { chars: 0, agree: 0, right: 0, corrected: 0 };
    l.items.forEach((item, k) => {
        if (!isHan(item)) return;
        const ours = norm(l.readings[k]);
        const their = theirByItem[k];
        const right = checkedReading(chars, k);
        f.chars++;
        f.agree += ours === their;
        f.corrected += right !== null;
        f.right += ours === (right ?? their);
        if (list && ours !== (right ?? their))
            console.log(`  ${item} printed ${ours} pinyin-pro ${their}${right ? ` checked ${right}` : ''}  ` +
                `${chars.slice(Math.max(0, k - 6), k).join('')}[${item}]${chars.slice(k + 1, k + 7).join('')}`);
    });
    files.set(l.file, f);
}
const total = { chars: 0, agree: 0, right: 0, corrected: 0 };
const pct = (n, d) => (100 * n / d).toFixed(1);
for (const [name, f] of files) {
    for (const k of Object.keys(total)) total[k] += f[k];
    console.log(`${name.split('/').pop()}: ${f.chars} characters, ${f.agree} as pinyin-pro (${pct(f.agree, f.chars)}%), ` +
        `${f.right} right (${pct(f.right, f.chars)}%, ${f.corrected} places pinyin-pro gets wrong)`);
}
console.log(`total: ${total.chars} characters, ${total.agree} as pinyin-pro (${pct(total.agree, total.chars)}%), ` +
    `${total.right} right (${pct(total.right, total.chars)}%)`);
