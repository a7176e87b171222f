// The pinyin-pro side of bench/compare-readings: reads shizitie's annotated list of each text
// (item(pinyin) per line, as `shizitie-cli annotate` prints it) and pinyin-pro's reading of
// the same text, and counts the Chinese characters on which both agree.
//   node readings.mjs MODULE_DIR [--list] TEXT ANNOTATED [TEXT ANNOTATED ...]
// Prints one line per text and a total: characters, agreeing, agreeing once a neutral tone on
// one side is not told apart from a full tone on the other (pinyin-pro's own dictionary gives
// 眼睛 jīng, 故事 shì, where the word dictionary keeps the neutral tone), and unsettled
// (shizitie lists several readings; its first counts). --list adds every disagreement.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, resolve } from 'node:path';

const args = process.argv.slice(2);
const moduleDir = args.shift();
const list = args[0] === '--list' ? (args.shift(), true) : false;
const require = createRequire(resolve(moduleDir, 'package.json'));
const { pinyin } = require('pinyin-pro');
const isHan = (c) => /\p{Script=Han}/u.test(c);

let total = { chars: 0, agree: 0, neutral: 0, unsettled: 0 };
// The syllable without its tone mark; a neutral-tone syllable is its own toneless form.
const toneless = (s) => s.normalize('NFD').replace(/[\u0300-\u030C]/g, '').normalize('NFC');
const neutral = (s) => toneless(s) === s;
for (let i = 0; i + 1 < args.length; i += 2) {
    const lines = readFileSync(args[i], 'utf8').split('\n');
    // pinyin-pro per line, its character-by-character array; 一/不 in their own tones, as
    // the dictionary stores them.
    const theirs = [];
    for (const line of lines) {
        const chars = [...line];
        const syllables = pinyin(line, { type: 'array', toneSandhi: false });
        if (syllables.length !== chars.length) throw new Error(`pinyin-pro splits ${line} differently`);
        chars.forEach((c, k) => { if (isHan(c)) theirs.push({ c, s: syllables[k], line }); });
    }
    const ours = [];
    for (const item of readFileSync(args[i + 1], 'utf8').split('\n')) {
        const m = /^(.+)\((.*)\)$/.exec(item);
        if (m && isHan(m[1])) ours.push({ c: m[1], s: m[2].split('*')[0], unsettled: m[2].includes('*') });
    }
    if (ours.length !== theirs.length) throw new Error(`${args[i]}: ${ours.length} annotated characters, ${theirs.length} in the text`);
    const count = { chars: 0, agree: 0, neutral: 0, unsettled: 0 };
    ours.forEach((o, k) => {
        const t = theirs[k];
        if (o.c !== t.c) throw new Error(`${args[i]}: ${o.c} annotated where the text has ${t.c}`);
        count.chars++;
        count.unsettled += o.unsettled;
        const same = o.s === t.s;
        count.agree += same;
        count.neutral += same || ((neutral(o.s) || neutral(t.s)) && toneless(o.s) === toneless(t.s));
        if (!same && list) console.log(`  ${o.c} ours ${o.s}${o.unsettled ? '*' : ''} pinyin-pro ${t.s}  ${t.line}`);
    });
    for (const k of Object.keys(total)) total[k] += count[k];
    console.log(report(basename(args[i]), count));
}
console.log(report('total', total));

function report(name, c) {
    const pct = (n) => (100 * n / c.chars).toFixed(1);
    return `${name}: ${c.chars} characters, ${c.agree} agree (${pct(c.agree)}%), ` +
        `${c.neutral} but for neutral tones (${pct(c.neutral)}%), ${c.unsettled} unsettled`;
}
