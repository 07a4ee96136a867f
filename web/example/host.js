// An example host. It hands the game a document with a fresh seed and shows the score that it is sent; a real site
// would get the document from its server, and send the play data there. See docs/hosting.md.
"use strict";

const LANGUAGES = ["en", "tr"];
const HIGHEST_SEED = 999999;

const language =
    navigator.languages.map((tag) => tag.split("-")[0]).find((code) => LANGUAGES.includes(code)) ?? LANGUAGES[0];

function show(state) {
    document.body.dataset.state = state;
}

function translatePage() {
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll(`[data-${language}]`)) {
        element.textContent = element.dataset[language];
    }
}

async function fetchGameData() {
    const response = await fetch(`game-data.${language}.xml`);
    if (!response.ok) {
        throw new Error(`Cannot load ${response.url}: the server answered ${response.status}.`);
    }
    const seed = 1 + Math.floor(Math.random() * HIGHEST_SEED);
    return (await response.text()).replace(/randomseed="\d+"/, `randomseed="${seed}"`);
}

async function play() {
    show("loading");
    try {
        const gameData = await fetchGameData();
        const game = await startQuorvale({
            canvas: document.querySelector("canvas"),
            host: {
                getGameData: () => ({success: true, message: gameData}),
                command(name, text) {
                    if (name === "gameEnd") {
                        document.getElementById("score").value = Number(text).toLocaleString(language);
                    } else if (name === "gameQuit") {
                        game.stop();
                        show("result");
                        document.querySelector("#result button").focus();
                    }
                },
            },
        });
        show("playing");
    } catch (error) {
        document.getElementById("reason").textContent = error.message;
        show("failure");
    }
}

translatePage();
for (const button of document.querySelectorAll("button")) {
    button.addEventListener("click", play);
}
play();
