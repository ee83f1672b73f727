// Draws the emoji that players send, each with the frames of a looping motion. Usage: emoji.js EMOJI_SET OUTPUT
import { Middle, loadEmojiSet, writePicture } from './svg.js';

const FrameCount = 8;
/** Leaves room for the motion inside the picture. */
const EmojiSize = 220;

/** Each takes the phase of the loop, from 0 to 2π. */
const Motions = {
    bounce: (phase) => `translate(0 ${-12 * Math.sin(phase)}) scale(1 ${1 + 0.05 * Math.sin(phase)})`,
    rock: (phase) => `rotate(${14 * Math.sin(phase)})`,
    beat: (phase) => `scale(${1 + 0.11 * Math.sin(phase)})`,
    shake: (phase) => `translate(${9 * Math.sin(2 * phase)} 0) rotate(${4 * Math.sin(phase)})`,
};

/** In the order of the store's codes, from EMOJI_1. */
const Emoji = [
    ['grinning-face-with-smiling-eyes', 'bounce'], ['thumbs-up', 'beat'],
    ['face-with-tears-of-joy', 'rock'], ['thinking-face', 'rock'],
    ['loudly-crying-face', 'shake'], ['pouting-face', 'shake'],
    ['smiling-face-with-sunglasses', 'bounce'], ['smiling-face-with-heart-eyes', 'beat'],
    ['clapping-hands', 'shake'], ['face-screaming-in-fear', 'shake'],
    ['winking-face-with-tongue', 'rock'], ['sleeping-face', 'beat'],
    ['partying-face', 'bounce'], ['exploding-head', 'beat'],
    ['rose', 'rock'], ['fire', 'beat'],
];

const [emojiSet, output] = process.argv.slice(2);
const draw = loadEmojiSet(emojiSet);

Emoji.forEach(([picture, motion], i) => {
    const name = `EMOJI_${i + 1}`;
    writePicture(output, name, draw(picture, EmojiSize));
    for (let frame = 0; frame < FrameCount; frame++) {
        const transform = `translate(${Middle} ${Middle}) ${Motions[motion]((2 * Math.PI * frame) / FrameCount)}`;
        writePicture(output, `${name}_${frame}`, `<g transform="${transform}">${draw(picture, EmojiSize, 0, 0)}</g>`);
    }
});
