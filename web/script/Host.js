// The page's host object as the module may use it. Nothing that the page throws gets past here, since it would tear
// through the module in the middle of a frame.
class Host {
    #host;

    constructor(host) {
        this.#host = host;
        this.isPresent = host != null;
    }

    // {success, message}; {error} if the page threw; null if it has no such function or gave no answer.
    call(name) {
        try {
            const answer = this.#host?.[name]?.();
            return answer == null ? null : {success: answer.success, message: answer.message};
        } catch (error) {
            return {error: String(error?.message ?? error)};
        }
    }

    command(name, text) {
        try {
            this.#host.command(name, text);
        } catch (error) {
            console.error(`Quorvale: the host failed on the command "${name}".`, error);
        }
    }
}
