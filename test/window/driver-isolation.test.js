// The window tests' WebKitWebDriver runs as root and starts any browser a session names: only the
// test run may reach it. Another local user (`nobody`, in the network the machine's users share)
// can neither connect to the driver's port nor see it listening.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.js';
import { seenFromOutside } from '../support/private-network.js';

test('another local user cannot reach the driver, nor see its port', { skip: process.getuid() !== 0 && 'needs root to act as another user' }, async () => {
  const app = await launch();
  try {
    const port = Number(new URL(app.base).port);
    assert.ok(await app.exec('return 1'), 'the test itself drives the window');
    assert.deepEqual(seenFromOutside(port), { connect: 'ECONNREFUSED', listed: false });
  } finally {
    await app.close();
  }
});
