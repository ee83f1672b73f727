// Synthesises every effect and music track as a WAV file. Usage: sounds.js OUTPUT
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Effects } from './sound/effects.js';
import { Tracks } from './sound/music.js';

const [output] = process.argv.slice(2);

for (const [name, compose] of Object.entries({ ...Effects, ...Tracks })) {
    writeFileSync(join(output, `${name}.wav`), compose().toWav());
}
