// Each instrument returns the samples of one stroke.
import { SampleRate } from './clip.js';

const Tonic = 293.66;
const AttackSeconds = 0.003;

/** A scale from its steps in cents: degree 0 is the tonic, 7 its octave, and negative degrees lie below. */
const scale = (cents) => (degree) => Tonic * 2 ** (Math.floor(degree / 7) + cents[((degree % 7) + 7) % 7] / 1200);

/** Three modes of Persian music: bright, wistful and tense. */
export const mahur = scale([0, 204, 400, 498, 702, 900, 1100]);
export const shur = scale([0, 150, 300, 498, 702, 800, 1000]);
export const chahargah = scale([0, 140, 390, 498, 702, 840, 1090]);

/** A fixed sequence, so that every build makes the same files. */
let seed = 1;
function noise() {
    seed = (seed * 16807) % 2147483647;
    return seed / 1073741823.5 - 1;
}

function render(seconds, sampleAt) {
    const samples = new Float32Array(Math.round(seconds * SampleRate));
    for (let i = 0; i < samples.length; i++) {
        const time = i / SampleRate;
        samples[i] = sampleAt(time) * Math.min(1, time / AttackSeconds, (seconds - time) / 0.02);
    }
    return samples;
}

/** A sum of fading sine waves, each given as [frequency, gain, seconds to fade to a third]. */
function ring(seconds, partials) {
    const samples = render(seconds, () => 1);
    const sum = new Float32Array(samples.length);
    for (const [frequency, gain, decay] of partials.filter(([frequency]) => frequency < 0.45 * SampleRate)) {
        const step = (2 * Math.PI * frequency) / SampleRate;
        const loss = Math.exp(-1 / (decay * SampleRate));
        for (let i = 0, level = gain; i < sum.length && level > 1e-4; i++, level *= loss) {
            sum[i] += level * Math.sin(step * i);
        }
    }
    return samples.map((envelope, i) => envelope * sum[i]);
}

/** A piece strikes the same few notes hundreds of times. */
function remembered(instrument) {
    const strokes = new Map();
    return (frequency) => {
        if (!strokes.has(frequency)) strokes.set(frequency, instrument(frequency));
        return strokes.get(frequency);
    };
}

/** The hammered dulcimer: its shimmer comes from several strings a note, never quite in tune. */
export const santur = remembered((frequency) =>
    ring(2, [0.9985, 1, 1.0019].flatMap((detune) =>
        [1, 0.55, 0.42, 0.22, 0.15, 0.07, 0.06, 0.03].map((gain, i) =>
            [frequency * detune * (i + 1) * (1 + 0.0002 * i * i), gain / 5, 0.55 / (1 + 0.45 * i)]))));

/** The lute: round, low and short. */
export const oud = remembered((frequency) =>
    ring(1.2, [1, 0.7, 0.4, 0.25, 0.12, 0.06].map((gain, i) => [frequency * (i + 1), gain / 2, 0.36 / (1 + i)])));

export const bell = (frequency) =>
    ring(1, [[frequency, 0.6, 0.22], [frequency * 2.01, 0.2, 0.12], [frequency * 2.76, 0.14, 0.07]]);

export const woodblock = (frequency) => ring(0.15, [[frequency, 0.9, 0.022], [frequency * 2.4, 0.3, 0.009]]);

/** A tone that slides from one frequency to another while it fades. */
export function glide(from, to, seconds) {
    let phase = 0;
    return render(seconds, (time) => {
        phase += (2 * Math.PI * from * (to / from) ** (time / seconds)) / SampleRate;
        return (Math.sin(phase) + 0.2 * Math.sin(2 * phase)) * (1 - time / seconds) ** 2;
    });
}

/** Noise through a low-pass filter; `brightness` runs from 0 to 1 and `envelope` takes the share of time passed. */
function hiss(seconds, brightness, envelope) {
    let level = 0;
    return render(seconds, (time) => (level += brightness * (noise() - level)) * envelope(time / seconds));
}

export const whoosh = (seconds) => hiss(seconds, 0.25, (share) => Math.sin(Math.PI * share) ** 2);
export const rumble = (seconds) => hiss(seconds, 0.06, (share) => 4 * (1 - share) ** 3);

/** The goblet drum's deep stroke and rim stroke, and the rings of the frame drum. */
export const tom = glide(150, 70, 0.28);
export const bak = ring(0.12, [[520, 0.5, 0.02], [910, 0.35, 0.014], [1730, 0.2, 0.008]]);
export const jingle = hiss(0.12, 0.9, (share) => 0.3 * (1 - share) ** 3);
