// The pinyin-pro side of bench/compare-suggestions: reads the JSON lines of szt_reading_compare
// and checks every suggested reading against the reading pinyin-pro gives that character in
// the same text (tone marks, no tone sandhi: the readings offered are citation readings).
//   node readings.mjs MODULE_DIR JSONL [--list]
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const [moduleDir, file, list] = process.argv.slice(2);
const require = createRequire(join(moduleDir, 'package.json'));
const { pinyin } = require('pinyin-pro');
const norm = (s) => s.normalize('NFC');

const total = { unsettled: 0, agree: 0, first: 0, offered: 0, ms: 0, items: 0 };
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
    const mine = { unsettled: 0, agree: 0 };
    for (const u of f.unsettled) {
        const their = theirs[u.at];
        const offered = u.offered.map(norm);
        const agree = norm(u.suggested) === their;
        mine.unsettled++;
        mine.agree += agree;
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
    total.ms += f.ms;
    total.items += f.items;
    const pct = mine.unsettled ? (100 * mine.agree / mine.unsettled).toFixed(1) : '-';
    console.log(`${f.file.split('/').pop().padEnd(22)} ${String(f.items).padStart(5)} items ${String(mine.unsettled).padStart(4)} unsettled  agree ${String(mine.agree).padStart(4)}  ${pct}%`);
}
const pct = (a, b) => (b ? (100 * a / b).toFixed(1) : '-') + '%';
console.log(`${'all'.padEnd(22)} ${String(total.items).padStart(5)} items ${String(total.unsettled).padStart(4)} unsettled  agree ${String(total.agree).padStart(4)}  ${pct(total.agree, total.unsettled)}`);
console.log(`first reading alone agrees: ${pct(total.first, total.unsettled)}; pinyin-pro's reading among those offered: ${pct(total.offered, total.unsettled)}`);
console.log('by step: ' + Object.entries(bySource).map(([k, v]) => `${k} ${v.agree}/${v.n}`).join(', '));
console.log(`suggestion time, all files: ${total.ms.toFixed(2)} ms`);
if (list) for (const m of misses) console.log('  ' + m);
