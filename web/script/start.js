// The page's one way in: see docs/hosting.md.

// Only while it is being loaded does a script know where it came from.
const MODULE_ADDRESS = new URL("quorvale.wasm", document.currentScript?.src || document.baseURI);

const gamesByCanvas = new WeakMap();

async function loadModule() {
    const response = await fetch(MODULE_ADDRESS);
    if (!response.ok) {
        throw new Error(`Cannot load ${MODULE_ADDRESS}: the server answered ${response.status}.`);
    }
    // From bytes and not from the stream, which a browser takes only from a server that knows the file's type.
    return createModule({wasmBinary: await response.arrayBuffer()});
}

window.startQuorvale = async (settings = {}) => {
    const module = await loadModule();
    gamesByCanvas.get(settings.canvas)?.stop();
    const game = new Game(module, settings);
    gamesByCanvas.set(settings.canvas, game);

    // A host may ask from within a command, so the stop waits for the frame to end.
    return {stop: () => Promise.resolve().then(() => game.stop())};
};
