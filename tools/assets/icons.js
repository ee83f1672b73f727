// Extracts the listed pictures from the emoji package. Usage: icons.js EMOJI_SET LIST OUTPUT
import { readFileSync } from 'node:fs';
import { loadEmojiSet, writePicture } from './svg.js';

const [emojiSet, list, output] = process.argv.slice(2);
const draw = loadEmojiSet(emojiSet);

for (const line of readFileSync(list, 'utf8').split('\n')) {
    const name = line.trim();
    if (name && !name.startsWith('#')) writePicture(output, name, draw(name));
}
