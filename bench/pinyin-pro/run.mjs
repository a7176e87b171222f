// The pinyin-pro side of bench/compare-pinyin: converts FILE with pinyin() (tone marks,
// words as the library segments them) and prints characters per second, best of three, in
// CPU time of the process, as the shizitie side measures it.
//   node run.mjs MODULE_DIR FILE
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const [moduleDir, file] = process.argv.slice(2);
const require = createRequire(join(moduleDir, 'package.json'));
const { pinyin } = require('pinyin-pro');
const text = readFileSync(file, 'utf8');
const characters = [...text].length;

pinyin(text.slice(0, 10000));  // load the dictionary before timing
let best = Infinity;
let outputLength = 0;
for (let run = 0; run < 3; run++) {
    const start = process.cpuUsage();
    const result = pinyin(text);
    const used = process.cpuUsage(start);
    const seconds = (used.user + used.system) / 1e6;
    best = Math.min(best, seconds);
    outputLength = result.length;
}
console.log(`${Math.round(characters / best)} ${characters} ${(best * 1000).toFixed(1)} ${outputLength}`);
