// Succeeds when an X window dump shows more colours than an empty screen or a blank window could.
import { readFileSync } from "node:fs";

const FewestColours = 500;
const ColourMapEntrySize = 12;

const dump = readFileSync(process.argv[2]);
const headerSize = dump.readUInt32BE(0);
const colourMapEntries = dump.readUInt32BE(76);

const colours = new Set();
for (let at = headerSize + colourMapEntries * ColourMapEntrySize; at + 4 <= dump.length; at += 4)
    colours.add(dump.readUIntLE(at, 3));
process.exit(colours.size >= FewestColours ? 0 : 1);
