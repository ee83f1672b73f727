export const SampleRate = 22050;

const Peak = 0.8;
/** Delay in seconds and gain of the reflections of a small tiled room. */
const Reflections = [[0.043, 0.2], [0.079, 0.15], [0.131, 0.11], [0.197, 0.08], [0.283, 0.05]];
const FadeSeconds = 0.05;

/** A mono recording. In a loop, whatever rings past the end sounds at the start, so the seam cannot be heard. */
export class Clip {
    constructor(seconds, { loop = false } = {}) {
        this.samples = new Float32Array(Math.round(seconds * SampleRate));
        this.loop = loop;
    }

    add(time, sound, gain = 1) {
        const start = Math.round(time * SampleRate);
        const length = this.samples.length;
        const count = this.loop ? sound.length : Math.min(sound.length, length - start);
        for (let i = 0; i < count; i++) this.samples[(start + i) % length] += sound[i] * gain;
        return this;
    }

    /** Adds the sounds one after another, `step` seconds apart. */
    run(time, step, sounds, gain = 1) {
        sounds.forEach((sound, i) => this.add(time + i * step, sound, gain));
        return this;
    }

    inRoom() {
        const dry = this.samples.slice();
        for (const [delay, gain] of Reflections) this.add(delay, dry, gain);
        return this;
    }

    /** 16-bit PCM, normalised; a clip that does not loop fades out. */
    toWav() {
        const { samples } = this;
        const gain = (32767 * Peak) / samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
        const data = Buffer.alloc(2 * samples.length);
        samples.forEach((sample, i) => {
            const fade = this.loop ? 1 : Math.min(1, (samples.length - 1 - i) / (FadeSeconds * SampleRate));
            data.writeInt16LE(Math.round(sample * gain * fade), 2 * i);
        });
        return Buffer.concat([wavHeader(data.length), data]);
    }
}

function wavHeader(dataBytes) {
    const header = Buffer.alloc(44);
    header.write('RIFF', 0);
    header.writeUInt32LE(36 + dataBytes, 4);
    header.write('WAVEfmt ', 8);
    header.writeUInt32LE(16, 16); // format block length
    header.writeUInt16LE(1, 20); // PCM
    header.writeUInt16LE(1, 22); // channels
    header.writeUInt32LE(SampleRate, 24);
    header.writeUInt32LE(2 * SampleRate, 28); // bytes a second
    header.writeUInt16LE(2, 32); // bytes a sample
    header.writeUInt16LE(16, 34); // bits a sample
    header.write('data', 36);
    header.writeUInt32LE(dataBytes, 40);
    return header;
}
