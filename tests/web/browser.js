// Serves the built site to headless Chromium, with a blank page beside it for tests that bring their own host.

import {accessSync, constants} from "node:fs";
import {readFile} from "node:fs/promises";
import {createServer} from "node:http";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {chromium} from "playwright-core";

export const ROOT = fileURLToPath(new URL("../..", import.meta.url));

const SITE = path.join(ROOT, "build/web/site");

// Like many a server, this one does not know the module's type.
const TYPES = {".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".svg": "image/svg+xml"};

const BLANK_PAGE = `<!DOCTYPE html><link rel="icon" href="data:,"><body style="margin: 0"><canvas></canvas>`;

function findOnPath(program) {
    for (const folder of process.env.PATH.split(path.delimiter)) {
        try {
            accessSync(path.join(folder, program), constants.X_OK);
            return path.join(folder, program);
        } catch {
            continue;
        }
    }
    throw new Error(`There is no ${program} on the PATH.`);
}

async function answer(request, response) {
    const name = path.basename(request.url);
    try {
        const content = name === "blank.html" ? BLANK_PAGE : await readFile(path.join(SITE, name));
        response.writeHead(200, {"Content-Type": TYPES[path.extname(name)] ?? "application/octet-stream"}).end(content);
    } catch {
        response.writeHead(404).end();
    }
}

export async function startBrowser() {
    const browser = await chromium.launch({executablePath: findOnPath("chromium"), args: ["--disable-gpu"]});
    const server = createServer(answer);
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));

    return {
        // The page closes with the test. Its complaints are the errors and warnings of its console.
        async open(test, name, {prepare, ...settings} = {}) {
            const page = await browser.newPage(settings);
            test.after(() => page.close());
            const complaints = [];
            page.on("pageerror", (error) => complaints.push(error.message));
            page.on("console", (message) => {
                if (["error", "warning"].includes(message.type())) {
                    complaints.push(message.text());
                }
            });
            if (prepare) {
                await page.addInitScript(prepare);
            }
            await page.goto(`http://127.0.0.1:${server.address().port}/${name}`);
            return {page, complaints};
        },

        async close() {
            await browser.close();
            server.close();
        },
    };
}
