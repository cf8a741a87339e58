// The checks of the page tests that the browser engine named by
// KVELBAR_WEB_ENGINE cannot make, each with its reason. Run as a test of its
// own, it exits with 77, which CTest reports as skipped, when there are any:
// the page's test passing in that engine does not stand for them.
import { engine, unavailable } from "../../testing/web/engines.mjs";

if (unavailable.length === 0) {
    console.log(`${engine.title} makes every check of the page tests.`);
} else {
    for (const reason of unavailable) console.log(`skipped: ${reason}`);
    process.exit(77);
}
