// The window tests' WebKitWebDriver runs as root and starts any browser a session names: only the
// test run may reach it. Another local user (`nobody`, in the network the machine's users share)
// can neither connect to the driver's port nor see it listening.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { OUTSIDE, launch } from './harness.js';

/** Runs `command` as `nobody` in the network namespace outside the test run. */
const asNobodyOutside = (...command) => execFileSync('nsenter', [`--net=/proc/${OUTSIDE}/ns/net`, 'runuser', '-u', 'nobody', '--', ...command], {
  encoding: 'utf8',
  maxBuffer: 64 * 1024 * 1024, // the outer tables list every socket of the machine
});

const CONNECT = `const s = require('net').connect(Number(process.argv[1]), '127.0.0.1');
s.on('connect', () => { console.log('connected'); process.exit(0); });
s.on('error', (e) => { console.log(e.code); process.exit(0); });`;

test('another local user cannot reach the driver, nor see its port', { skip: process.getuid() !== 0 && 'needs root to act as another user' }, async () => {
  const app = await launch();
  try {
    const port = Number(new URL(app.base).port);
    assert.ok(await app.exec('return 1'), 'the test itself drives the window');
    assert.equal(asNobodyOutside(process.execPath, '-e', CONNECT, String(port)).trim(), 'ECONNREFUSED');
    const listening = asNobodyOutside('cat', '/proc/net/tcp', '/proc/net/tcp6').split('\n')
      .filter((line) => line.includes(`:${port.toString(16).toUpperCase().padStart(4, '0')} `) && / 0A /.test(line));
    assert.deepEqual(listening, [], 'the driver is listed among the listening ports');
  } finally {
    await app.close();
  }
});
