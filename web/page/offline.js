// Offline play: the service worker (sw.js, written at the site's build by
// web/make/worker.mjs) keeps the site's own files, and nothing else, so that the
// game loads and plays with the network gone; a new build replaces them.
// It is registered once the game takes input, so that it never delays the
// first window, and once every face of the style sheet has loaded, from the
// player's system where it has it: the worker keeps only the font files the
// page fetched, which are then in the browser's HTTP cache. Where it cannot
// be (a page opened from a file, a browser without workers, one that
// refuses it), the game plays on from the network as before.
export function registerWorker() {
    if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol)) return;
    const faces = [...(document.fonts ?? [])].map((face) => face.load().catch(() => {}));
    Promise.all(faces)
        .then(() => navigator.serviceWorker.register("sw.js"))
        .catch(() => {});
}
