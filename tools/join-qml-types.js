// join-qml-types.js BUILD OUTPUT: copies a build's QML modules so that qmllint can follow types across them.
// The features use one another without linking one another, so Qt's own descriptions stop at each module's edge.
import { cpSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";

const [build, output] = process.argv.slice(2);
rmSync(output, { recursive: true, force: true });
cpSync(`${build}/qml`, output, { recursive: true });

const modules = readdirSync(`${output}/Tessaron`);
const edit = (path, change) => writeFileSync(path, change(readFileSync(path, "utf8")));

function baseClasses(folder) {
    const path = `${build}/src/${folder}/meta_types`;
    const file = readdirSync(path).find((name) => /^qt6.*_metatypes\.json$/.test(name));
    const classes = JSON.parse(readFileSync(`${path}/${file}`, "utf8")).flatMap((header) => header.classes);
    return new Map(classes.map((type) => [type.qualifiedClassName, type.superClasses?.[0].name]));
}

for (const module of modules) {
    const folder = module.toLowerCase();
    const bases = baseClasses(folder);
    const withoutBase = /name: "([\w:]+)"\n\s+accessSemantics: "reference"\n(?!\s+(?:default|parent)Property|\s+prototype)/g;
    edit(`${output}/Tessaron/${module}/tessaron_${folder}.qmltypes`, (types) =>
        types.replace(withoutBase, (head, name) => (bases.get(name) ? `${head}prototype: "${bases.get(name)}"\n` : head)));

    const others = modules.filter((other) => other !== module).map((other) => `depends Tessaron.${other}\n`);
    if (!["Platform", "Foundation"].includes(module))
        edit(`${output}/Tessaron/${module}/qmldir`, (text) => text + others.join(""));
}

// A property typed with another feature's class is still unknown to qmllint through "depends", so each module gets
// its own unexported copy of the classes that it names from the others.
const typesFile = (module) => `${output}/Tessaron/${module}/tessaron_${module.toLowerCase()}.qmltypes`;
const components = new Map();
for (const module of modules) {
    for (const block of readFileSync(typesFile(module), "utf8").match(/^ {4}Component \{\n[\s\S]*?^ {4}\}\n/gm) ?? []) {
        const name = block.match(/^ {8}name: "([^"]+)"/m)?.[1];
        if (name) components.set(name, block.replace(/^ {8}export(s|MetaObjectRevisions): .*\n/gm, ""));
    }
}
for (const module of modules) {
    edit(typesFile(module), (types) => {
        const own = new Set([...types.matchAll(/^ {8}name: "([^"]+)"/gm)].map((match) => match[1]));
        const named = new Set([...types.matchAll(/^ {12}type: "([^"]+)"/gm)].map((match) => match[1]));
        const copies = [...named]
            .filter((name) => !own.has(name) && components.has(name))
            .map((name) => components.get(name));
        return copies.length ? types.replace(/\}\s*$/, `${copies.join("")}}\n`) : types;
    });
}
