// Run before the page's module by every browser, however old (so written
// as the oldest read scripts): where the browser lacks what the page needs
// (modules, modal dialogs, WebAssembly compiled as it arrives, and the
// script features that came with them), the page says so in the player's
// language, one of the lines the site was built with, and the module does
// not start. The engine's load tells the rest: a browser that does not know
// the page's policy for WebAssembly cannot compile it (main.js).
(function () {
    var script = document.createElement("script");
    var dialog = window.HTMLDialogElement && HTMLDialogElement.prototype.showModal;
    var wasm = window.WebAssembly && WebAssembly.instantiateStreaming;
    var features = Array.prototype.at && Object.hasOwn;
    if ("noModule" in script && dialog && wasm && features) return;
    var notice = document.getElementById("too-old");
    var lines = notice.getElementsByTagName("p");
    // As the page asks: "?lang=" first, then the browser's languages.
    var query = /[?&]lang=([^&]*)/.exec(location.search);
    var asked = (query ? [decodeURIComponent(query[1])] : []).concat(navigator.languages || [navigator.language || ""]);
    var shown = lines[0];
    // The game's rule (testing/languages.json): the first asked tag that
    // names a line's language, whole, then its base language; case and "_"
    // or "-" do not count.
    var normalised = function (tag) {
        return String(tag).toLowerCase().replace(/_/g, "-");
    };
    search: for (var i = 0; i < asked.length; i += 1) {
        var tag = normalised(asked[i]);
        var wanted = [tag, tag.split("-")[0]];
        for (var w = 0; w < wanted.length; w += 1)
            for (var j = 0; j < lines.length; j += 1)
                if (wanted[w] && normalised(lines[j].getAttribute("lang")) === wanted[w]) {
                    shown = lines[j];
                    break search;
                }
    }
    for (var k = 0; k < lines.length; k += 1) lines[k].hidden = lines[k] !== shown;
    document.documentElement.lang = shown.getAttribute("lang");
    document.documentElement.setAttribute("data-too-old", "");
    // The first frame that index.html drew goes: this browser does not play it.
    document.getElementById("message-box").removeAttribute("open");
    document.getElementById("desktop").innerHTML = "";
    notice.hidden = false;
})();
