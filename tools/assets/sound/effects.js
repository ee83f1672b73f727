import { Clip } from './clip.js';
import {
    bak, bell, chahargah, glide, jingle, mahur, oud, rumble, santur, shur, tom, whoosh, woodblock,
} from './instruments.js';

const notes = (instrument, mode, ...degrees) => degrees.map((degree) => instrument(mode(degree)));
const bright = (...degrees) => notes(santur, mahur, ...degrees);
const chimes = (...degrees) => notes(bell, mahur, ...degrees);
const repeated = (sound, count) => Array(count).fill(sound);
const Strum = 0.018;
// The notes wait for the banners to arrive.
const praise = (...degrees) => new Clip(2.2).add(0, whoosh(0.45), 0.4).run(0.5, 0.08, chimes(...degrees)).inRoom();

export const Effects = {
    Intru: () => new Clip(2.6).run(0, 0.08, bright(0, 1, 2, 3, 4, 5, 6)).run(0.6, Strum, bright(0, 4, 7, 9))
        .add(0.6, tom).add(0.9, bell(mahur(14)), 0.5).inRoom(),
    SwitchTabs: () => new Clip(0.22).add(0, whoosh(0.14), 0.6).add(0.06, woodblock(620)),
    TileSelect: () => new Clip(0.35).add(0, santur(mahur(7))).add(0, woodblock(880), 0.5),
    BackSpace: () => new Clip(0.18).add(0, glide(560, 300, 0.14)).add(0, woodblock(420), 0.4),
    WrongWord: () => new Clip(0.7).run(0, 0.15, notes(oud, chahargah, -2, -3)).add(0.15, glide(170, 120, 0.3), 0.5),
    TimeOut: () => new Clip(1.3).run(0, 0.17, notes(bell, shur, 7, 4, 0)).add(0.34, tom, 0.8).inRoom(),
    CorrectWord: () => new Clip(1.2).run(0, 0.07, bright(4, 7, 9, 11)).add(0.28, bell(mahur(14)), 0.6).inRoom(),
    PraiseGood: () => praise(4, 7),
    PraiseVeryGood: () => praise(4, 7, 9),
    PraiseExcellent: () => praise(4, 7, 9, 11, 14),
    PraiseExceptional: () => praise(4, 7, 9, 11, 14, 16, 18).add(0.5, tom).add(0.9, jingle),
    Hint: () => new Clip(1.1).run(0, 0.055, chimes(9, 11, 12, 14, 16, 18)).add(0, whoosh(0.45), 0.3).inRoom(),
    DefenseEffectSFX: () => new Clip(1.1).add(0, glide(180, 520, 0.25), 0.6).add(0.18, tom)
        .run(0.18, 0, chimes(0, 4, 7)).inRoom(),
    FinishStart: () => new Clip(1.6).run(0, 0.06, repeated(bak, 10), 0.6)
        .run(0, 0.075, notes(santur, chahargah, 0, 1, 2, 3, 4, 5, 6, 7)).add(0.62, tom).inRoom(),
    WinMatch: () => new Clip(3).run(0, 0.14, bright(4, 4, 4, 7, 7, 9)).run(0.9, 0.07, bright(11, 11, 11, 11), 0.7)
        .run(1.25, Strum, bright(0, 4, 7, 9, 14)).run(0, 0.42, repeated(tom, 4), 0.7).add(1.25, jingle).inRoom(),
    LoseMatch: () => new Clip(2.6).run(0, 0.26, notes(santur, shur, 4, 3, 2, 1))
        .run(1.1, 0.04, notes(oud, shur, -7, -3, 0)).inRoom(),
    BaseAttack: () => new Clip(1.1).add(0, rumble(0.9)).add(0, glide(140, 45, 0.6)).run(0.1, 0.09, repeated(bak, 3), 0.4),
    NoGold: () => new Clip(0.5).run(0, 0.14, [glide(330, 290, 0.13), glide(250, 190, 0.26)]),
    Click: () => new Clip(0.12).add(0, woodblock(760)).add(0, glide(420, 700, 0.06), 0.5),
    PayCoin: () => new Clip(0.7).run(0, 0.08, chimes(18, 14)).add(0, jingle),
    CollectCoins: () => new Clip(1.2).run(0, 0.065, chimes(14, 18, 16, 19, 18, 21, 19, 21))
        .run(0, 0.13, repeated(jingle, 4), 0.7).inRoom(),
    WinTutorial: () => new Clip(2.3).run(0, 0.13, bright(0, 2, 4, 2, 4, 7)).run(0.85, Strum, bright(4, 7, 9))
        .run(0.85, 0.1, chimes(14, 16), 0.5).add(0.85, tom, 0.7).inRoom(),
    LevelUp: () => new Clip(2.3).run(0, 0.06, bright(0, 2, 4, 7, 4, 7, 9, 11, 9, 11)).add(0, whoosh(0.7), 0.4)
        .run(0.65, 0.05, chimes(14, 16, 18, 21)).add(0.65, tom).inRoom(),
    matchMakingFirst: () => new Clip(0.8).add(0, whoosh(0.22)).add(0.16, tom).run(0.16, Strum, bright(0, 4)),
    matchMakingSecond: () => new Clip(0.8).add(0, whoosh(0.22)).add(0.16, tom).run(0.16, Strum, bright(4, 8)),
    matchMakingReady: () => new Clip(1.5).run(0, 0.11, [tom, bak, bak, tom]).run(0.33, Strum, bright(0, 7, 9, 11))
        .add(0.33, jingle).inRoom(),
};
