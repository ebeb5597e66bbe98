// What to stop if the bench is interrupted (Ctrl+C, a kill): every part registers the processes it
// has running while they run, so an interrupted run leaves no window, browser or X server behind.

const stoppers = new Set();

/** Registers `stop` (may be async); returns a function that unregisters it. */
export function onInterrupt(stop) {
  stoppers.add(stop);
  return () => stoppers.delete(stop);
}

/** Runs `body` with `stop` registered for its duration. */
export async function guarded(stop, body) {
  const forget = onInterrupt(stop);
  try {
    return await body();
  } finally {
    forget();
  }
}

let installed = false;

/** On SIGINT or SIGTERM: runs every registered stop (newest first, 10 s at most), then exits. */
export function stopOnSignals() {
  if (installed) return;
  installed = true;
  const handle = async (signal) => {
    process.stderr.write(`\nbench: ${signal}, stopping what it started\n`);
    const all = [...stoppers].reverse();
    stoppers.clear();
    const deadline = new Promise((resolve) => setTimeout(resolve, 10000).unref());
    for (const stop of all) await Promise.race([Promise.resolve().then(stop).catch(() => {}), deadline]);
    process.exit(130);
  };
  process.once('SIGINT', handle);
  process.once('SIGTERM', handle);
}
