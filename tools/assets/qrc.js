// Lists a folder as a Qt resource collection. Usage: qrc.js FOLDER PREFIX OUTPUT
import { existsSync, readdirSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const [folder, prefix, output] = process.argv.slice(2);

function filesUnder(directory) {
    return readdirSync(directory, { withFileTypes: true }).flatMap((entry) => {
        const path = join(directory, entry.name);
        return entry.isDirectory() ? filesUnder(path) : [path];
    });
}

const escaped = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
const files = existsSync(folder) ? filesUnder(folder).sort() : [];
const entries = files.map((path) => `<file alias="${escaped(relative(folder, path))}">${escaped(path)}</file>\n`);
writeFileSync(output, `<RCC><qresource prefix="${prefix}">\n${entries.join('')}</qresource></RCC>\n`);
