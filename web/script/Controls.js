// Reports mouse, pen and touch to the program as one pointer with one button, and the keys, until the signal aborts.
// The pointer that presses is captured and holds the button alone: a second finger neither aims nor shoots.
class Controls {
    static #MAIN_BUTTON = 0; // in an event's `button`: the one that changed
    static #MAIN_BUTTON_BIT = 1; // in its `buttons`: those that are down

    #canvas;
    #program;
    #holder = null;

    constructor(canvas, program, signal) {
        this.#canvas = canvas;
        this.#program = program;
        Object.assign(canvas.style, {touchAction: "none", userSelect: "none", webkitUserSelect: "none"});

        const on = (target, type, listener) => target.addEventListener(type, listener, {signal});
        for (const type of ["pointerdown", "pointermove", "pointerup"]) {
            on(canvas, type, (event) => this.#follow(event));
        }
        // These tell no position, so the hold ends where the pointer last was.
        for (const type of ["pointercancel", "lostpointercapture"]) {
            on(canvas, type, (event) => this.#release(event));
        }
        // A long press builds up power, and must not open a menu.
        on(canvas, "contextmenu", (event) => {
            if (this.#holder !== null) {
                event.preventDefault();
            }
        });
        on(window, "keydown", (event) => program.setKey(event.keyCode ?? 0, true));
        on(window, "keyup", (event) => program.setKey(event.keyCode ?? 0, false));
    }

    // While another mouse button is down, the main one's changes come as moves; so the event's type does not decide.
    #follow(event) {
        if (this.#holder !== null && event.pointerId !== this.#holder) {
            return;
        }
        this.#move(event);
        if (event.button !== Controls.#MAIN_BUTTON) {
            return;
        }
        if (event.buttons & Controls.#MAIN_BUTTON_BIT) {
            this.#press(event);
        } else {
            this.#release(event);
        }
    }

    // An event's offset counts from the padding's edge, and has any CSS transform already undone.
    #move({offsetX, offsetY}) {
        const style = getComputedStyle(this.#canvas);
        const sum = (...properties) => properties.reduce((total, name) => total + parseFloat(style[name]), 0);
        const inset = (...sides) =>
            style.boxSizing === "border-box" ? sum(...sides.flatMap((s) => [`padding${s}`, `border${s}Width`])) : 0;
        this.#program.movePointer(offsetX - sum("paddingLeft"), offsetY - sum("paddingTop"),
                                  sum("width") - inset("Left", "Right"), sum("height") - inset("Top", "Bottom"));
    }

    #press({pointerId}) {
        this.#holder = pointerId;
        this.#program.setButton(true);
        this.#canvas.setPointerCapture(pointerId);
    }

    #release({pointerId}) {
        if (pointerId === this.#holder) {
            this.#holder = null;
            this.#program.setButton(false);
        }
    }
}
