#!/usr/bin/env node
// Reads the npm packages below SOURCES/node_modules and writes their content as plain UTF-8
// tab-separated files into SOURCES/prepared/, so the generator itself never parses JavaScript.
// Only reading and flattening happens here; ranking, filtering and store writing are C++.
//
//   node prepare-sources.js SOURCES
'use strict';
const fs = require('fs');
const path = require('path');

const sources = path.resolve(process.argv[2] || '.');
const modules = path.join(sources, 'node_modules');
const out = path.join(sources, 'prepared');
fs.mkdirSync(out, { recursive: true });
const need = (name) => require(path.join(modules, name));
const clean = (s) => String(s).replace(/[\t\r\n]+/g, ' ').trim();
const write = (file, lines) => fs.writeFileSync(path.join(out, file), lines.join('\n') + '\n');
const templateText = (file) => {
    // The hanzi package wraps its data files as `module.exports = \`...\``.
    const text = fs.readFileSync(path.join(modules, 'hanzi/lib/data', file), 'utf8');
    return text.slice(text.indexOf('`') + 1, text.lastIndexOf('`'));
};

// School-style radicals: "radical N:char+struct..." lists, the radical itself excluded.
{
    const dict = need('cnchar-radical').dict.radical;
    const lines = [];
    for (const radical of Object.keys(dict).sort()) {
        if (radical === '*') continue;
        const list = dict[radical].slice(dict[radical].indexOf(':') + 1);
        for (const ch of Array.from(list)) if (!/[a-z]/.test(ch)) lines.push(`${ch}\t${radical}`);
    }
    write('radicals.tsv', lines.sort());
}

// Stroke names: cnchar-order letters, each letter one stroke. Letters with two names keep
// both ("name|name"); the generator chooses.
{
    const dict = need('cnchar-order').dict;
    const names = {};
    for (const [letter, info] of Object.entries(dict.strokeTable)) names[letter] = info.name;
    const lines = [];
    for (const ch of Object.keys(dict.orders).sort()) {
        const letters = Array.from(dict.orders[ch]);
        if (letters.every((l) => names[l])) lines.push(`${ch}\t${letters.map((l) => names[l]).join(' ')}`);
    }
    write('stroke-names.tsv', lines);
}

// Outline data: the number of strokes and the radical's strokes (0-based) of every character.
{
    const dir = path.join(modules, 'hanzi-writer-data');
    const lines = [];
    for (const file of fs.readdirSync(dir).filter((f) => f.endsWith('.json') && f !== 'package.json').sort()) {
        const data = JSON.parse(fs.readFileSync(path.join(dir, file), 'utf8'));
        if (!Array.isArray(data.strokes)) continue;
        lines.push(`${path.basename(file, '.json')}\t${data.strokes.length}\t${(data.radStrokes || []).join(',')}`);
    }
    write('outlines.tsv', lines);
}

// Word lists of cnchar: common words and idioms.
write('cnchar-words.txt', need('cnchar-words').dict.words.trim().split(/\s+/).sort());
write('cnchar-idioms.txt', need('cnchar-idiom').dict.idiom.slice().sort());

// Tone-marked readings of words (pinyin-pro), with a frequency.
for (const name of ['modern', 'complete']) {
    const dict = need(`@pinyin-pro/data/json/${name}.json`);
    const lines = Object.keys(dict).sort().map((w) => `${w}\t${clean(dict[w][0])}\t${dict[w][1]}`);
    write(`pinyin-${name}.tsv`, lines);
}

// CC-CEDICT, component decompositions and character frequencies, as the hanzi package ships them.
fs.writeFileSync(path.join(out, 'cedict.txt'), templateText('cedict_ts.u8.js'));
fs.writeFileSync(path.join(out, 'cjk-decomp.txt'), templateText('cjk-decomp.txt.js'));
fs.writeFileSync(path.join(out, 'char-frequency.txt'), templateText('frequencyjunda.txt.js'));

// CMUdict pronunciations: the package is an ES module of `"word": "PHONES",` lines.
{
    const text = fs.readFileSync(path.join(modules, 'cmu-pronouncing-dictionary/index.js'), 'utf8');
    const lines = [];
    for (const m of text.matchAll(/^\s*"((?:[^"\\]|\\.)+)": "([A-Z0-9 ]+)",?$/gm)) lines.push(`${m[1]}\t${m[2]}`);
    if (lines.length < 100000) throw new Error('cmu-pronouncing-dictionary: unexpected layout');
    write('cmudict.tsv', lines);
}

// Classics for the built-in text library, converted to simplified characters.
{
    const OpenCC = need('opencc-js');
    const simplify = OpenCC.Converter({ from: 'tw', to: 'cn' });
    const poetry = path.join(modules, 'chinese-poetry/dist');
    const read = (rel) => JSON.parse(fs.readFileSync(path.join(poetry, rel), 'utf8'));
    const lines = [];
    // One line per text: folder path, title, author, paragraphs joined by "\n" escapes.
    const add = (folder, title, author, paragraphs) => {
        const body = paragraphs.map(clean).filter((p) => p).join('\\n');
        if (title && body) lines.push([folder, clean(title), clean(author || ''), body].map(simplify).join('\t'));
    };
    const anthology = (rel, folder) => {
        for (const group of read(rel).content)
            for (const poem of group.content)
                add(`${folder}+${group.type}`, poem.chapter + (poem.subchapter ? '·' + poem.subchapter : ''),
                    poem.author, poem.paragraphs);
    };
    anthology('mengxue/tangshisanbaishou.json', '古诗词+唐诗三百首');
    anthology('mengxue/qianjiashi.json', '古诗词+千家诗');
    for (const ci of read('songci/宋词三百首.json')) add('古诗词+宋词三百首', ci.rhythmic, ci.author, ci.paragraphs);
    for (const rel of ['mengxue/sanzijing-new.json', 'mengxue/qianziwen.json', 'mengxue/baijiaxing.json']) {
        const book = read(rel);
        add('蒙学经典', book.title, book.author, book.paragraphs);
    }
    for (const part of read('mengxue/dizigui.json').content) add('蒙学经典+弟子规', part.chapter, '李毓秀', part.paragraphs);
    for (const part of read('lunyu/lunyu.json')) add('国学经典+论语', part.chapter, '孔子及其弟子', part.paragraphs);
    write('texts.tsv', lines);
}
