// The looping tracks, all in the lilting six-eight of Persian dance music.
import { Clip } from './clip.js';
import { bak, chahargah, jingle, mahur, oud, santur, shur, tom, woodblock } from './instruments.js';

const BeatsPerBar = 6;
const Drums = { T: [tom, 0.4], b: [bak, 0.22], j: [jingle, 0.3], w: [woodblock(980), 0.16] };

/**
 * `melody` is bars between "|", each six beats: a scale degree, "." to let it ring, or "~" for a tremolo on it.
 * `bass` has a degree for each bar and `rhythm` a drum stroke for each beat of a bar.
 */
function piece({ mode, beat, melody, bass, rhythm, lead = santur }) {
    const beats = melody.split(/[\s|]+/).filter(Boolean);
    const clip = new Clip(beats.length * beat, { loop: true });
    let note;
    beats.forEach((mark, i) => {
        const time = i * beat;
        const inBar = i % BeatsPerBar;
        if (mark === '~') {
            clip.run(time - beat / 2, beat / 2, [note, note], 0.3);
        } else if (mark !== '.') {
            note = lead(mode(Number(mark)));
            clip.add(time, note, inBar % 3 ? 0.6 : 0.8);
        }
        const root = bass[Math.floor(i / BeatsPerBar) % bass.length] - 7;
        if (inBar % 3 === 0) clip.add(time, oud(mode(inBar ? root + 4 : root)), inBar ? 0.3 : 0.5);
        if (rhythm[inBar] in Drums) clip.add(time, ...Drums[rhythm[inBar]]);
    });
    return clip.inRoom();
}

/** A turn's music keeps its tune and grows faster and busier as the time runs out. */
function turnStages(name, tune) {
    const stages = [{ beat: 0.3, rhythm: 'T..b..' }, { beat: 0.22, rhythm: 'T.bT.b' }, { beat: 0.16, rhythm: 'TwbTwj' }];
    return Object.fromEntries(stages.map((stage, i) => [`${name}${i}`, () => piece({ ...tune, ...stage })]));
}

export const Tracks = {
    menu: () => piece({
        mode: mahur,
        beat: 0.25,
        rhythm: 'T.jb.j',
        bass: [0, 0, 3, 0, 3, 0, -3, 0, 3, 3, 0, 0, 1, -3, -3, 0],
        melody: `0 . 2 4 . 4 | 5 4 3 4 ~ ~ | 3 . 5 7 . 5 | 4 3 2 4 ~ ~ | 3 . 4 5 4 3 | 2 . 3 4 3 2 | 1 . 2 3 2 1 | 0 ~ ~ . . . |
                 7 . 7 7 6 5 | 5 6 7 5 ~ ~ | 4 . 7 9 8 7 | 7 6 5 4 ~ ~ | 5 . 4 3 . 5 | 4 . 3 1 . 4 | 3 2 1 2 1 -1 | 0 ~ ~ . . . |
                 4 . . 2 . . | 7 . . 4 . . | 5 . . 7 . 5 | 4 ~ ~ . . . | 3 . . 5 . . | 4 . . 2 . . | 1 . 4 3 . 1 | 2 ~ ~ . . . |
                 5 . 7 10 . 9 | 8 7 8 7 ~ ~ | 9 . 8 7 . 4 | 5 4 5 4 ~ ~ | 3 4 5 5 4 3 | 1 2 3 4 ~ ~ | 4 3 2 1 2 1 | 0 ~ ~ . . .`,
    }),
    matchMakingSearch: () => piece({
        mode: chahargah,
        beat: 0.18,
        rhythm: 'TjbTbj',
        bass: [0, 0, -3, 0],
        melody: '-2 . 0 0 . . | 0 1 2 3 2 1 | 4 . 3 4 ~ ~ | 3 2 1 0 ~ ~',
    }),
    ...turnStages('playerTurn', {
        mode: mahur,
        bass: [0, 0, 3, -3],
        melody: '4 . . 7 . 4 | 2 . 4 . . . | 5 . . 7 . 5 | 4 . 1 . . . | 4 . . 7 . 8 | 9 . 7 . . . | 5 . 4 3 . 2 | 1 ~ ~ . . .',
    }),
    ...turnStages('rivalTurn', {
        mode: shur,
        lead: oud,
        bass: [0, 0, -1, 0],
        melody: '0 . . 2 . 1 | 0 . . . . . | 3 . . 2 . 1 | 2 . 0 . . . | 4 . . 3 . 2 | 3 . . . . . | 2 . 1 -1 . 1 | 0 . . . . .',
    }),
};
