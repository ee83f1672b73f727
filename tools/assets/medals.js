// Draws the medals as <kind>-<tier>-<state>.svg. The emblem and ribbon tell the kind; the metal, outline and stars
// the tier; full colour, colour on steel, or a locked shadow the state. Usage: medals.js EMOJI_SET OUTPUT
import { Middle, gradient, loadEmojiSet, starPoints, writePicture } from './svg.js';

const Kinds = {
    win: { emblem: 'crossed-swords', enamel: ['#3C96FF', '#1650B8'] },
    cup: { emblem: 'trophy', enamel: ['#A070F5', '#5A2FB5'] },
    ranking: { emblem: 'crown', enamel: ['#F2596B', '#A81D3A'] },
    streak: { emblem: 'fire', enamel: ['#1CB9BA', '#08636F'] },
    word: { emblem: 'open-book', enamel: ['#55C466', '#1C7A3A'] },
};
const Tiers = [
    { tips: 6, inner: 87, metal: ['#F7B98A', '#B9652F', '#743812'] },
    { tips: 8, inner: 80, metal: ['#FFFFFF', '#A9B9D2', '#5C6D8E'] },
    { tips: 12, inner: 82, metal: ['#FFEC8F', '#F7A713', '#A05E00'] },
];
const Steel = ['#7C8FC7', '#4A5C9A', '#222F63'];
const Shadow = ['#3F5089', '#2F3E74', '#1A2552'];
const CentreY = 108;

const [emojiSet, output] = process.argv.slice(2);
const draw = loadEmojiSet(emojiSet);

function ribbons([light, dark]) {
    const tail = `<path d="M78 150l-30 84 36-8 22 26 26-84z" fill="${dark}"/>
<path d="M96 158l-26 71 14-3 7 8 25-71z" fill="${light}"/>`;
    return `${tail}<g transform="matrix(-1 0 0 1 256 0)">${tail}</g>`;
}

function plate({ tips, inner }, [light, dark, edge], enamel) {
    return `${gradient('metal', light, dark)}${gradient('enamel', ...enamel)}
<polygon points="${starPoints(Middle, CentreY, tips, 101, inner)}" fill="url(#metal)" stroke="${edge}"
 stroke-width="7" stroke-linejoin="round"/>
<circle cx="${Middle}" cy="${CentreY}" r="64" fill="url(#enamel)" stroke="${edge}" stroke-width="5"/>`;
}

function stars(count, [light, , edge]) {
    return Array.from({ length: count }, (_, i) => {
        const points = starPoints(Middle + 44 * (i - (count - 1) / 2), 190, 5, 24, 12);
        return `<polygon points="${points}" fill="${light}" stroke="${edge}" stroke-width="5" stroke-linejoin="round"/>`;
    }).join('');
}

const padlock = `<g transform="translate(204 52)"><circle r="36" fill="${Shadow[2]}"/>
<path d="M-10-2v-9a10 10 0 0 1 20 0v9" fill="none" stroke="#B8C6F0" stroke-width="6"/>
<rect x="-17" y="-4" width="34" height="26" rx="6" fill="#B8C6F0"/></g>`;

function medal(kind, tierIndex, state) {
    const tier = Tiers[tierIndex];
    const locked = state === 'locked';
    const metal = { active: tier.metal, progress: Steel, locked: Shadow }[state];
    const enamel = locked ? Shadow.slice(1) : kind.enamel;
    const emblem = draw(kind.emblem, 92, Middle, CentreY - 2);
    return [
        ribbons(state === 'active' ? enamel : metal),
        plate(tier, metal, enamel),
        locked ? emblem.replace(/fill="#\w+"/g, `fill="${Steel[0]}"`) : emblem,
        stars(tierIndex + 1, locked ? Steel : tier.metal),
        locked ? padlock : '',
    ].join('');
}

for (const [name, kind] of Object.entries(Kinds)) {
    for (const tierIndex of Tiers.keys()) {
        for (const state of ['active', 'progress', 'locked']) {
            writePicture(output, `${name}-${tierIndex + 1}-${state}`, medal(kind, tierIndex, state));
        }
    }
}
