// Shows the module's picture. The canvas takes the picture's size in pixels; its size on the page is the page's affair.
class Screen {
    #canvas;
    #context;

    constructor(canvas) {
        this.#canvas = canvas;
        this.#context = canvas?.getContext?.("2d");
        if (!this.#context) {
            throw new TypeError("'canvas' must be a canvas element that is free for 2D drawing.");
        }
    }

    setFit(objectFit) {
        Object.assign(this.#canvas.style, {objectFit, objectPosition: "center"});
    }

    show(pixels, width, height) {
        if (this.#canvas.width !== width || this.#canvas.height !== height) {
            Object.assign(this.#canvas, {width, height});
        }
        const bytes = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.byteLength);
        this.#context.putImageData(new ImageData(bytes, width, height), 0, 0);
    }
}
