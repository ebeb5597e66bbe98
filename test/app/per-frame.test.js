// When work asked for between frames runs: once per frame with the latest request, no sooner
// than MIN_GAP_MS after the last run while requests keep coming, never lost when frames stop.
// Runs on a fake clock, frame queue and visibility, so every case is exact.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { perFrame, MIN_GAP_MS } from '../../app/lib/per-frame.js';

let now;
let timers;
let frames;
let nextId;

function install() {
  now = 1000;
  timers = new Map();
  frames = new Map();
  nextId = 1;
  const define = (name, value) => Object.defineProperty(globalThis, name, { value, configurable: true, writable: true });
  define('document', { visibilityState: 'visible' });
  define('performance', { now: () => now });
  define('setTimeout', (fn, ms = 0) => { timers.set(nextId, { fn, at: now + ms }); return nextId++; });
  define('clearTimeout', (id) => timers.delete(id));
  define('requestAnimationFrame', (fn) => { frames.set(nextId, fn); return nextId++; });
  define('cancelAnimationFrame', (id) => frames.delete(id));
}

/** Moves the clock on by `ms`, running the timers that come due on the way, in order. */
function advance(ms) {
  const end = now + ms;
  for (;;) {
    const due = [...timers].filter(([, t]) => t.at <= end).sort((a, b) => a[1].at - b[1].at)[0];
    if (!due) break;
    timers.delete(due[0]);
    now = due[1].at;
    due[1].fn();
  }
  now = end;
}

/** The engine's next frame: the callbacks asked for until now. */
function frame() {
  const callbacks = [...frames.values()];
  frames.clear();
  for (const fn of callbacks) fn(now);
}

function recorder() {
  const runs = [];
  return { runs, work: perFrame((...args) => runs.push(args.join(' '))) };
}

beforeEach(install);

test('requests between two frames run once, in the frame, with the latest arguments', () => {
  const { runs, work } = recorder();
  work.request('1');
  work.request('12');
  work.request('125');
  assert.deepEqual(runs, [], 'a request only marks the work');
  assert.equal(work.pending, true);
  advance(5);
  frame();
  assert.deepEqual(runs, ['125']);
  assert.equal(work.pending, false);
  advance(500);
  frame();
  assert.deepEqual(runs, ['125'], 'nothing runs twice: the fallback timer was cleared');
});

test('while requests keep coming, a run follows the last by at least the gap, then in a frame', () => {
  const { runs, work } = recorder();
  work.request('a');
  frame();
  assert.deepEqual(runs, ['a']);
  // The next key 10 ms later: its frame only paints the key; the work waits for the gap.
  advance(10);
  work.request('ab');
  frame();
  assert.deepEqual(runs, ['a']);
  advance(10);
  work.request('abc');
  frame();
  assert.deepEqual(runs, ['a']);
  advance(MIN_GAP_MS - 20); // the gap is over: the work asks for the next frame
  assert.deepEqual(runs, ['a']);
  frame();
  assert.deepEqual(runs, ['a', 'abc'], 'one run for both keys, with the last');
});

test('a request after a pause runs in the next frame', () => {
  const { runs, work } = recorder();
  work.request('a');
  frame();
  advance(MIN_GAP_MS);
  work.request('b');
  frame();
  assert.deepEqual(runs, ['a', 'b']);
});

test('no request is lost: without frames a timer runs it; hidden pages run at once; flush runs it now', () => {
  const { runs, work } = recorder();
  work.request('no frames');
  advance(99);
  assert.deepEqual(runs, []);
  advance(1);
  assert.deepEqual(runs, ['no frames']);

  // Inside the gap and without frames: the gap, then the fallback.
  work.request('still none');
  advance(MIN_GAP_MS + 100);
  assert.deepEqual(runs, ['no frames', 'still none']);

  document.visibilityState = 'hidden';
  work.request('hidden');
  assert.deepEqual(runs, ['no frames', 'still none', 'hidden']);
  document.visibilityState = 'visible';

  work.request('copy');
  work.flush();
  assert.deepEqual(runs, ['no frames', 'still none', 'hidden', 'copy']);
  advance(1000);
  frame();
  assert.equal(runs.length, 4, 'a flushed request does not run again');
  work.flush();
  assert.equal(runs.length, 4, 'flush with nothing asked does nothing');
});
