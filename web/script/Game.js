// One game on one canvas, with an instance of the module to itself. It touches the page only once it has started, so a
// failed start leaves nothing running.
class Game {
    static #SECOND = 1000;

    #program;
    #speaker;
    #startTime;
    #frameRequest;
    #lifetime = new AbortController();

    // Throws what keeps the session from starting.
    constructor(module, {canvas, host, options, replay}) {
        this.#program = new module.Program({
            screen: new Screen(canvas),
            host: new Host(host),
            setTimer: (id, milliseconds) => setTimeout(() => this.#program.fireTimer(id), milliseconds),
        });
        const failure = this.#program.start(Game.#listOptions(options), Game.#checkReplay(replay));
        if (failure) {
            throw failure;
        }
        this.#startTime = performance.now();
        this.#speaker = new Speaker(this.#program, module.SAMPLE_RATE, this.#lifetime.signal);
        new Controls(canvas, this.#program, this.#lifetime.signal);
        this.#requestFrame();
    }

    // Not from within a frame. The timers stay, so that a quit that is waiting still reaches the host.
    stop() {
        cancelAnimationFrame(this.#frameRequest);
        this.#lifetime.abort();
        this.#program.stop();
    }

    #requestFrame() {
        this.#frameRequest = requestAnimationFrame((refreshTime) => {
            const time = refreshTime - this.#startTime;
            const failure = this.#program.offerFrame(time);
            if (failure) {
                console.error("Quorvale:", failure);
            }
            this.#speaker.feed(time / Game.#SECOND);
            this.#requestFrame();
        });
    }

    static #listOptions(options) {
        return Object.entries(options ?? {}).filter(([, value]) => value !== undefined);
    }

    static #checkReplay(replay) {
        if (replay == null) {
            return null;
        }
        const {record} = replay;
        const lines = replay.lines ?? [];
        if (!Array.isArray(lines) || ![record, ...lines].every((text) => typeof text === "string")) {
            throw new TypeError("'replay' must hold a text as its 'record' and a list of texts as its 'lines'.");
        }
        return {record, lines};
    }
}
