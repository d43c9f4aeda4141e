// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the reference table the history tests check the review scheduler
// against: sequences of reviews (days since the review before, right or
// wrong) with the stability, difficulty and interval after each, computed by
// ts-fsrs (MIT, the TypeScript implementation of FSRS-6 on the npm registry)
// with its FSRS-6 default parameters and fuzz off. The tests read the table;
// they never run this script.
//
//   mkdir /tmp/ts-fsrs && npm install --prefix /tmp/ts-fsrs ts-fsrs@5.4.2
//   node tests/history/fsrs_reference/make_table.mjs /tmp/ts-fsrs > tests/history/fsrs_reference/fsrs6_reference.tsv
//
// The numbers are the model's own: next_state() for stability and difficulty
// (elapsed 0 takes the same-day rule) and next_interval() for the days until
// the next review. The library's card scheduler is not used, because its
// learning steps in minutes and its spacing of Hard, Good and Easy apart are
// no part of the model.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const folder = process.argv[2];
if (!folder) {
    console.error('usage: node make_table.mjs FOLDER-WHERE-TS-FSRS-IS-INSTALLED');
    process.exit(2);
}
const require = createRequire(path.resolve(folder) + '/');
const { FSRS, generatorParameters, default_w } = require('ts-fsrs');
const version = JSON.parse(readFileSync(path.join(folder, 'node_modules/ts-fsrs/package.json'), 'utf8')).version;

const Again = 1;
const Good = 3;
const OnTime = 'on time'; // elapsed days: the interval the review before gave

// Named sequences: [name, retention, [[elapsed, grade], ...]]; the first
// review's elapsed days are not used.
const onTime = (count, grade) => Array.from({ length: count }, () => [OnTime, grade]);
const named = [
    ['good from the start, on time', 0.9, [[0, Good], ...onTime(11, Good)]],
    ['again from the start, then on time', 0.9, [[0, Again], ...onTime(8, Good)]],
    ['a lapse after a long run', 0.9, [[0, Good], ...onTime(6, Good), [OnTime, Again], ...onTime(4, Good)]],
    ['wrong every time', 0.9, [[0, Again], ...onTime(12, Again)]],
    ['same day repeats', 0.9, [[0, Again], [0, Again], [0, Good], [0, Good], [1, Good], [0, Again], [0, Good], [3, Good]]],
    ['same day after a long stability', 0.9, [[0, Good], ...onTime(5, Good), [0, Good], [0, Again], [0, Good]]],
    ['early reviews', 0.9, [[0, Good], [1, Good], [1, Good], [1, Good], [2, Again], [1, Good], [1, Good]]],
    ['late reviews', 0.9, [[0, Good], [30, Good], [400, Good], [1000, Again], [2000, Good], [9000, Good]]],
    ['a second review on the first day', 0.9, [[0, Good], [0, Good], [2, Again], [0, Again], [5, Good]]],
    ['retention 0.70', 0.7, [[0, Good], ...onTime(6, Good), [OnTime, Again], ...onTime(3, Good)]],
    ['retention 0.80', 0.8, [[0, Again], ...onTime(6, Good), [OnTime, Again], ...onTime(3, Good)]],
    ['retention 0.95', 0.95, [[0, Good], ...onTime(8, Good), [OnTime, Again], ...onTime(3, Good)]],
    ['retention 0.97', 0.97, [[0, Again], ...onTime(10, Good), [OnTime, Again], ...onTime(3, Good)]],
];

// Random sequences from a fixed seed, so that the table is the same each run.
let seed = 20240611;
function random() {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
}
function pick(values) {
    return values[Math.floor(random() * values.length)];
}
const randomSequences = [];
for (let n = 1; n <= 60; ++n) {
    const retention = pick([0.7, 0.75, 0.8, 0.85, 0.9, 0.9, 0.9, 0.93, 0.95, 0.97]);
    const length = 3 + Math.floor(random() * 13);
    const reviews = [];
    for (let i = 0; i < length; ++i) {
        const grade = random() < 0.3 ? Again : Good;
        const roll = random();
        const elapsed = roll < 0.15 ? 0
            : roll < 0.5 ? OnTime
            : roll < 0.75 ? { early: random() }
            : { late: random() };
        reviews.push([elapsed, grade]);
    }
    randomSequences.push([`random ${n}`, retention, reviews]);
}

const header = ['sequence', 'retention', 'review', 'elapsed_days', 'grade', 'retrievability', 'stability',
    'difficulty', 'interval_days'];
const lines = [
    `# FSRS-6 reference: ts-fsrs ${version}, default parameters ${default_w.join(',')}, fuzz off.`,
    '# retrievability: the chance of recall just before the review (empty for the first);',
    '# stability, difficulty and interval_days: after the review.',
    header.join('\t'),
];
for (const [name, retention, reviews] of [...named, ...randomSequences]) {
    const fsrs = new FSRS(generatorParameters({ request_retention: retention, enable_fuzz: false }));
    let state = null;
    let interval = 0;
    reviews.forEach(([planned, grade], index) => {
        let elapsed = 0;
        if (index > 0) {
            if (planned === OnTime) elapsed = interval;
            else if (typeof planned === 'number') elapsed = planned;
            else if ('early' in planned) elapsed = 1 + Math.floor(planned.early * Math.max(1, interval - 1));
            else elapsed = interval + Math.floor(planned.late * (2 * interval + 30));
        }
        const recall = state ? fsrs.forgetting_curve(elapsed, state.stability) : '';
        state = fsrs.next_state(state, elapsed, grade);
        interval = fsrs.next_interval(state.stability, elapsed);
        lines.push([name, retention, index + 1, elapsed, grade === Again ? 'Again' : 'Good', recall,
            state.stability, state.difficulty, interval].join('\t'));
    });
}
process.stdout.write(lines.join('\n') + '\n');
