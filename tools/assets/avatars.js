// Draws the avatars: a character on a glazed, rounded tile. Usage: avatars.js EMOJI_SET OUTPUT
import { Middle, Size, gradient, loadEmojiSet, starPoints, writePicture } from './svg.js';

const Glazes = {
    turquoise: ['#5FE6DC', '#129CA8'],
    saffron: ['#FFDF7A', '#F59B1B'],
    rose: ['#FFA9BC', '#E8527F'],
    sky: ['#8FD0FF', '#3583EE'],
    pistachio: ['#C2EE8A', '#4FAF4E'],
    violet: ['#CDB0FF', '#7F55E0'],
    slate: ['#8FA3D6', '#51659F'],
};

/** In the order of the store's codes, from AVATAR_1. */
const Characters = [
    ['cat-face', 'turquoise'], ['fox', 'sky'], ['panda', 'pistachio'], ['rabbit-face', 'rose'],
    ['bear', 'saffron'], ['frog', 'violet'], ['monkey-face', 'turquoise'], ['dog-face', 'sky'],
    ['koala', 'pistachio'], ['hamster', 'violet'], ['penguin', 'saffron'], ['owl', 'rose'],
    ['tiger-face', 'turquoise'], ['wolf', 'saffron'], ['raccoon', 'rose'], ['parrot', 'sky'],
    ['robot', 'pistachio'], ['ninja', 'saffron'], ['astronaut', 'violet'], ['unicorn', 'sky'],
    ['peacock', 'saffron'], ['lion', 'turquoise'], ['dragon-face', 'rose'], ['phoenix-bird', 'violet'],
];

const [emojiSet, output] = process.argv.slice(2);
const draw = loadEmojiSet(emojiSet);

function tile(glaze) {
    return `${gradient('glaze', ...Glazes[glaze])}<rect width="${Size}" height="${Size}" rx="56" fill="url(#glaze)"/>
<polygon points="${starPoints(Middle, Middle, 8, 124, 95)}" fill="#fff" fill-opacity=".22"/>`;
}

Characters.forEach(([character, glaze], i) => {
    writePicture(output, `AVATAR_${i + 1}`, tile(glaze) + draw(character, 200));
});

const silhouette = `<g fill="#26377A"><circle cx="128" cy="98" r="44"/>
<path d="M52 208c0-36 32-56 76-56s76 20 76 56q0 14-14 14H66q-14 0-14-14z"/></g>`;
writePicture(output, 'unknown', tile('slate') + silhouette);
