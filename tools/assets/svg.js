// What the picture generators share. Qt draws SVG Tiny 1.2: no filters, masks, clip paths or style sheets.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

/** Every generated picture is a square of this many units. */
export const Size = 256;
export const Middle = Size / 2;

export function writePicture(folder, name, body) {
    const frame = `xmlns="http://www.w3.org/2000/svg" width="${Size}" height="${Size}" viewBox="0 0 ${Size} ${Size}"`;
    writeFileSync(join(folder, `${name}.svg`), `<svg ${frame}>${body}</svg>\n`);
}

/** A top-to-bottom gradient, to be used as `url(#id)`. */
export function gradient(id, top, bottom) {
    const stops = `<stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/>`;
    return `<defs><linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1">${stops}</linearGradient></defs>`;
}

/** The `points` of a star whose first tip points up. */
export function starPoints(x, y, tips, outer, inner) {
    return Array.from({ length: 2 * tips }, (_, i) => {
        const radius = i % 2 ? inner : outer;
        const angle = (i * Math.PI) / tips;
        return `${(x + radius * Math.sin(angle)).toFixed(1)},${(y - radius * Math.cos(angle)).toFixed(1)}`;
    }).join(' ');
}

/** Reads the emoji package; returns a function that draws one of its pictures around a centre. */
export function loadEmojiSet(path) {
    const set = JSON.parse(readFileSync(path, 'utf8'));
    return (name, size = Size, x = Middle, y = Middle) => {
        const icon = set.icons[name] ?? set.icons[set.aliases?.[name]?.parent];
        if (!icon) throw new Error(`The emoji package has no picture named "${name}"`);
        if (/<(filter|mask)\b/.test(icon.body)) throw new Error(`Qt cannot draw "${name}": it has a filter or a mask`);
        const scale = size / (icon.width ?? set.width);
        return `<g transform="translate(${x - size / 2} ${y - size / 2}) scale(${scale})">${icon.body}</g>`;
    };
}
