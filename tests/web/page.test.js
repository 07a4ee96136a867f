// The game in a real browser, played with real pointer events. It needs the release and the web build.

import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import path from "node:path";
import {after, test} from "node:test";
import {setTimeout as sleep} from "node:timers/promises";
import {ROOT, startBrowser} from "./browser.js";

const DOCUMENT_FILE = path.join(ROOT, "examples/game-data.en.xml");
const DOCUMENT = readFileSync(DOCUMENT_FILE, "utf8");

const WIDTH = 754;
const PLAY_BUTTON = [377, 540];
const EXIT_BUTTON = [63, 9];
const LEVEL_INTRO_MILLISECONDS = 2200;
const FLIGHT_MILLISECONDS = 3000;

const browser = await startBrowser();
after(() => browser.close());

// Runs in the page before anything else. A hidden tab is one that is offered no frames.
function instrumentPage() {
    const requestFrame = requestAnimationFrame;
    window.tab = {hidden: false, frameRequests: 0, loudest: 0};
    window.requestAnimationFrame = (callback) => {
        ++tab.frameRequests;
        return requestFrame((time) => tab.hidden || callback(time));
    };

    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (time) {
        tab.loudest = Math.max(tab.loudest, ...this.buffer.getChannelData(0));
        start.call(this, time);
    };

    window.makeHost = (message, onCommand = () => {}) => ({
        heard: [],
        getGameData() {
            this.heard.push({name: "getGameData"});
            return {success: true, message};
        },
        command(name, text) {
            this.heard.push({name, text, time: performance.now()});
            onCommand(name);
        },
    });
}

async function openBlankPage(context, settings) {
    const opened = await browser.open(context, "blank.html", {prepare: instrumentPage, ...settings});
    const listGlobals = () => opened.page.evaluate(() => Object.keys(window));
    const before = await listGlobals();
    await opened.page.addScriptTag({url: "quorvale.js"});
    return {...opened, newGlobals: async () => (await listGlobals()).filter((name) => !before.includes(name))};
}

async function repeatUntil(action, isDone) {
    const deadline = Date.now() + 30_000;
    while (!(await isDone())) {
        assert.ok(Date.now() < deadline, `gave up waiting for ${isDone}`);
        await action();
        await sleep(100);
    }
}

const waitUntil = (isDone) => repeatUntil(() => {}, isDone);
const hasHeard = (page, name) => page.evaluate((name) => tab.host.heard.some((call) => call.name === name), name);

function countColours(page) {
    return page.locator("canvas").first().evaluate((canvas) => {
        const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext("2d");
        copy.drawImage(canvas, 0, 0);
        return new Set(new Uint32Array(copy.getImageData(0, 0, canvas.width, canvas.height).data.buffer)).size;
    });
}

// See src/input/InputRecord.h: far from the corner, the x and the y stream each open with 3 flags and 10 bits.
function readFirstPosition(record) {
    const bytes = Buffer.from(record, "base64");
    return [8, 12].map((field) => (bytes.readUInt16LE(28 + bytes.readInt32BE(field)) >> 3) & 1023);
}

function replayNatively(record) {
    const folder = mkdtempSync(path.join(tmpdir(), "quorvale-"));
    try {
        const file = path.join(folder, "record");
        writeFileSync(file, record);
        const flags = ["--headless", "--game-data", DOCUMENT_FILE, "--replay", file];
        return execFileSync(path.join(ROOT, "build/release/quorvale"), flags, {encoding: "utf8"}).split("\n");
    } finally {
        rmSync(folder, {recursive: true});
    }
}

test("a game runs from intro to quit, and its record replays natively and in the page", async (context) => {
    const {page, complaints, newGlobals} = await openBlankPage(context, {deviceScaleFactor: 1.5});
    await page.evaluate(async (message) => {
        const canvas = document.querySelector("canvas");
        canvas.style = "box-sizing: border-box; width: 777px; height: 420px; border: 20px solid; padding: 30px";
        tab.host = makeHost(message);
        await startQuorvale({canvas, host: tab.host, options: {maintainAspectRatio: true}});

        // The only timer that the game sets is the quit's.
        const setTimer = setTimeout;
        window.setTimeout = (call, milliseconds) => {
            tab.hidden ||= milliseconds > 0;
            return setTimer(call, milliseconds);
        };
    }, DOCUMENT);
    const at = ([x, y]) => [200 + x / 2, 50 + y / 2]; // half size, between bars of 150
    const click = (place) => page.mouse.click(...at(place), {delay: 60});

    await click(PLAY_BUTTON);
    await waitUntil(() => hasHeard(page, "gameStart"));
    await sleep(LEVEL_INTRO_MILLISECONDS);
    assert.ok(await countColours(page) > 1000, "the canvas shows the game");

    // The game's one shot is released below the canvas.
    await page.mouse.move(...at([300, 400]));
    await page.mouse.down();
    await sleep(300);
    await page.mouse.move(...at([300, 900]));
    await page.mouse.up();
    await sleep(FLIGHT_MILLISECONDS);
    await click(EXIT_BUTTON);
    await waitUntil(() => hasHeard(page, "gameEnd"));
    await repeatUntil(() => click(PLAY_BUTTON), () => hasHeard(page, "gameQuit"));

    const heard = await page.evaluate(() => tab.host.heard);
    assert.deepEqual(heard.map((call) => call.name),
                     ["getGameData", "gameStart", "playData", "playData", "playData", "gameEnd", "gameQuit"]);
    const [, , sound, music, record, end, quit] = heard;
    assert.match(sound.text, /stateSound 1$/);
    assert.match(music.text, /stateMusic 1$/);
    assert.ok(quit.time - end.time >= 2000, `the quit came after ${quit.time - end.time} ms`);
    assert.ok(Number(end.text) > 0);
    assert.ok(replayNatively(record.text).includes(`gameEnd ${end.text}`));
    assert.ok(await page.evaluate(() => tab.loudest) > 0.01, "sound reaches the device");
    assert.deepEqual(await newGlobals(), ["startQuorvale"]);
    assert.deepEqual(complaints, []);

    // The page's clock leaps while the tab is hidden, and the replay has to catch up.
    const replayed = await openBlankPage(context);
    await replayed.page.evaluate(async ({message, record}) => {
        const requestFrame = requestAnimationFrame;
        window.requestAnimationFrame = (callback) => requestFrame((time) => callback(time + 600_000));
        tab.host = makeHost(message);
        await startQuorvale({canvas: document.querySelector("canvas"), host: tab.host, replay: {record}});
    }, {message: DOCUMENT, record: record.text});
    await waitUntil(() => hasHeard(replayed.page, "gameQuit"));
    assert.deepEqual(await replayed.page.evaluate(() => tab.host.heard.map((call) => call.text)),
                     heard.map((call) => call.text));
});

test("the pointer finds the same game pixel however the canvas is styled", async (context) => {
    const {page} = await openBlankPage(context, {deviceScaleFactor: 2, viewport: {width: 1600, height: 800}});
    const cases = [
        ["", {}, [700, 600]],
        ["width: 1508px; height: 320px; border: 7px solid; padding: 3px", {}, [1410, 310]],
        ["width: 954px; height: 740px", {disableScaling: true}, [800, 650]],
        ["transform-origin: 0 0; scale: 0.5; margin: 20px", {}, [370, 320]],
    ];
    for (const [style, options, place] of cases) {
        await page.evaluate(async ({message, style, options}) => {
            const canvas = document.querySelector("canvas");
            canvas.style = style;
            tab.host = makeHost(message, () => tab.game.stop());
            tab.game = await startQuorvale({canvas, host: tab.host, options});
        }, {message: DOCUMENT, style, options});
        await page.mouse.click(...place, {delay: 100});
        await waitUntil(() => hasHeard(page, "gameEnd"));
        assert.deepEqual(readFirstPosition(await page.evaluate(() => tab.host.heard.at(-2).text)), [700, 600], style);
    }
});

test("a failed start rejects with its message, also in a hidden tab, and leaves nothing running", async (context) => {
    const {page, complaints} = await openBlankPage(context);
    const answering = (answer) => `{host: {getGameData: () => (${answer})}}`;
    const cases = [
        [answering("undefined"), /^External call 'getGameData' failed\.$/],
        [answering("{success: '0', message: ''}"), /response object property 'success' is false\.$/],
        [answering("{success: true, message: null}"), /response object property 'message' is null\.$/],
        ["{host: {getGameData() { throw new Error('Süre doldu'); }}}", /^Süre doldu$/],
        [answering("{message: '<gamedata>'}"), /^The game-data document is not XML/],
        ["{replay: {record: 'AAAA'}}", /^The input record is malformed/],
        ["{replay: {lines: []}}", /^'replay' must hold a text/],
        ["{options: {colour: true}}", /^There is no start-up option 'colour'\.$/],
        ["{options: {gameWidth: 1.5}}", /'gameWidth' takes a whole number\.$/],
        ["{options: {local: false}}", /^External call 'getGameData' failed\.$/],
        ["{canvas: null}", /^'canvas' must be a canvas/],
    ];
    await page.evaluate(() => tab.hidden = true);
    for (const [settings, message] of cases) {
        const start = `startQuorvale({canvas: document.querySelector("canvas"), ...${settings}})`;
        assert.match(await page.evaluate(`${start}.then(() => "started", (error) => error.message)`), message);
    }
    assert.equal(await page.evaluate(() => tab.frameRequests), 0);
    assert.deepEqual(complaints, []);
});

test("games on one page keep apart, and a host that throws is only logged", async (context) => {
    const {page, complaints} = await openBlankPage(context, {viewport: {width: 1200, height: 700}});
    await page.evaluate(async (message) => {
        const addCanvas = () => document.body.appendChild(document.createElement("canvas"));
        document.head.insertAdjacentHTML("beforeend", "<style>canvas { width: 377px; height: 320px }</style>");
        tab.host = makeHost(message, () => { throw new Error("out of order"); });
        tab.idleHost = makeHost(message);
        [tab.game] = await Promise.all([
            startQuorvale({canvas: document.querySelector("canvas"), host: tab.host}),
            startQuorvale({canvas: addCanvas(), host: tab.idleHost}),
            startQuorvale({canvas: addCanvas()}),
        ]);
    }, DOCUMENT);
    await page.mouse.click(...PLAY_BUTTON.map((length) => length / 2));
    await waitUntil(() => hasHeard(page, "gameStart"));
    await page.evaluate(() => tab.game.stop());

    const listCalls = (host) => page.evaluate((host) => tab[host].heard.map((call) => call.name), host);
    assert.deepEqual(await listCalls("host"), ["getGameData", "gameStart", "playData", "gameEnd"]);
    assert.deepEqual(await listCalls("idleHost"), ["getGameData"]);
    assert.equal(complaints.length, 3);
    complaints.forEach((complaint) => assert.match(complaint, /out of order/));
});

test("the example host fits a Turkish phone, where a cancelled touch shoots, and shows the score", async (context) => {
    const viewport = {width: 390, height: 760};
    const {page, complaints} = await browser.open(context, "index.html", {
        viewport, locale: "tr-TR", isMobile: true, hasTouch: true, prepare: () => Math.random = () => 0.5,
    });
    const canvas = page.locator("canvas");
    await canvas.waitFor();
    const box = await canvas.boundingBox();
    assert.equal(Math.round(box.width), viewport.width);
    const at = ([x, y]) => ({x: box.x + x * box.width / WIDTH, y: box.y + y * box.width / WIDTH});
    const tap = (place) => page.touchscreen.tap(at(place).x, at(place).y);

    await tap(PLAY_BUTTON);
    await sleep(LEVEL_INTRO_MILLISECONDS);
    const device = await page.context().newCDPSession(page);
    await device.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [at([300, 400])]});
    await sleep(300);
    await device.send("Input.dispatchTouchEvent", {type: "touchCancel", touchPoints: []});
    await sleep(FLIGHT_MILLISECONDS);
    await tap(EXIT_BUTTON);

    const score = page.locator("#score");
    await repeatUntil(() => tap([377, 20]), () => score.isVisible());
    assert.match(await score.textContent(), /^[1-9][\d.]*$/);
    await page.getByRole("button", {name: "Yeniden oyna"}).tap();
    await canvas.waitFor();
    assert.deepEqual(complaints, []);
});
