// Plays the program's sound until the signal aborts, as short buffers queued end to end a little ahead of the device.
// That works on any page, where an audio worklet needs a secure one and a file of its own. Times are seconds.
class Speaker {
    static #CHANNELS = 2;
    static #GESTURES = ["pointerdown", "pointerup", "touchend", "click", "keydown"];

    // The queue is as short as this machine allows: it grows whenever it has run dry between two regular feeds.
    static #FIRST_LEAD = 0.05;
    static #LEAD_STEP = 0.015;
    static #LONGEST_LEAD = 0.14;

    // A buffer that is queued for the present moment would miss its start.
    static #START_DELAY = 0.015;

    #program;
    #rate;
    #context = null;
    #lead = Speaker.#FIRST_LEAD;
    #queueEnd = 0; // in frames of sound, on the context's clock
    #lastFeed = 0;

    constructor(program, sampleRate, signal) {
        this.#program = program;
        this.#rate = sampleRate;
        // A browser lets sound start only after a gesture, and may suspend it again at any time.
        for (const type of Speaker.#GESTURES) {
            window.addEventListener(type, () => this.#wake(), {capture: true, signal});
        }
        signal.addEventListener("abort", () => this.#context?.close());
        if (navigator.userActivation?.hasBeenActive) {
            this.#wake();
        }
    }

    // At every refresh of the display, also those that are no frame of the game.
    feed(time) {
        const pause = Math.max(time - this.#lastFeed, 0);
        this.#lastFeed = time;
        if (this.#context?.state !== "running") {
            // Sounds go by unheard, or they would all start together when the device does.
            this.#program.renderSound(this.#toFrames(Math.min(pause, Speaker.#LONGEST_LEAD)));
            return;
        }
        const now = this.#context.currentTime;
        if (this.#queueEnd <= this.#toFrames(now)) {
            if (this.#queueEnd > 0 && pause < Speaker.#LONGEST_LEAD) {
                this.#lead = Math.min(this.#lead + Speaker.#LEAD_STEP, Speaker.#LONGEST_LEAD);
            }
            this.#queueEnd = this.#toFrames(now + Speaker.#START_DELAY);
        }
        const wanted = this.#toFrames(now + this.#lead) - this.#queueEnd;
        if (wanted > 0) {
            this.#queue(wanted);
        }
    }

    #wake() {
        // The start of a touch is not yet a gesture, and asking too soon earns a warning in the console.
        if (navigator.userActivation?.hasBeenActive === false || !window.AudioContext) {
            return;
        }
        this.#context ??= new AudioContext({sampleRate: this.#rate, latencyHint: "interactive"});
        if (this.#context.state !== "running") {
            this.#context.resume().catch(() => {}); // the next gesture tries again
        }
    }

    #queue(length) {
        const samples = this.#program.renderSound(length);
        const buffer = this.#context.createBuffer(Speaker.#CHANNELS, length, this.#rate);
        for (let channel = 0; channel < Speaker.#CHANNELS; ++channel) {
            const target = buffer.getChannelData(channel);
            for (let frame = 0; frame < length; ++frame) {
                target[frame] = samples[frame * Speaker.#CHANNELS + channel];
            }
        }
        const source = new AudioBufferSourceNode(this.#context, {buffer});
        source.connect(this.#context.destination);
        source.start(this.#queueEnd / this.#rate);
        this.#queueEnd += length;
    }

    #toFrames(seconds) {
        return Math.round(seconds * this.#rate);
    }
}
