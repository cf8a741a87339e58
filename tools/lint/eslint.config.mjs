// The rules the web edition's JavaScript keeps: ESLint's recommended set,
// and a few more that each catch a real fault rather than a matter of taste
// (the layout is Prettier's, .prettierrc.json). tools/lint.sh runs it.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["build/", "build-*/", "**/node_modules/"] },
    js.configs.recommended,
    {
        languageOptions: { ecmaVersion: "latest", sourceType: "module" },
        linterOptions: { reportUnusedDisableDirectives: "error" },
        rules: {
            // == that converts one side: "0" == 0, null == undefined.
            eqeqeq: ["error", "always", { null: "ignore" }],
            // A name read in its own scope before the line that declares it
            // (the temporal dead zone throws); a function that runs later
            // may name what is declared below it.
            "no-use-before-define": ["error", { functions: false, classes: false, variables: false }],
            // A callback of map, filter, find... that forgets to return.
            "array-callback-return": "error",
            // A loop whose body always leaves it on the first round.
            "no-unreachable-loop": "error",
            "no-constructor-return": "error",
            // "${x}" in a plain string: a template literal meant.
            "no-template-curly-in-string": "error",
            "no-self-compare": "error",
            // An assignment returned where a comparison was meant.
            "no-return-assign": "error",
            // Only Errors carry a stack.
            "no-throw-literal": "error",
            // Code built from strings.
            "no-eval": "error",
            "no-implied-eval": "error",
            "no-new-func": "error",
            "default-case-last": "error",
            // An expression whose value nothing uses (a call forgotten), a
            // value stored that nothing reads before it is overwritten.
            "no-unused-expressions": "error",
            "no-useless-assignment": "error",
        },
    },
    // The page's modules run in the browser, and under Node at the site's
    // build and in the tests.
    {
        files: ["web/**/*.js"],
        languageOptions: { globals: { ...globals.browser } },
    },
    // The check that runs first in every browser, however old: written as
    // the oldest scripts are, it must parse as ECMAScript 5.
    {
        files: ["web/page/browsercheck.js"],
        languageOptions: { ecmaVersion: 5, sourceType: "script" },
    },
    // The service worker: the build fills in its two constants.
    {
        files: ["web/page/sw.js"],
        languageOptions: { globals: { ...globals.serviceworker } },
    },
    // The build's, the tests' and the benchmark's scripts run under Node, and
    // hand functions to the page they drive, which run in the browser.
    {
        files: ["**/*.mjs"],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
];
