// The interface tests' file server listens on loopback: only the test run may reach it, so no
// other local user (`nobody`, in the network the machine's users share) can stall it with a flood
// of connections, or connect at all, or see it listening.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startServer } from './app.js';
import { seenFromOutside } from '../support/private-network.js';

test('another local user cannot reach the test server, nor see its port', { skip: process.getuid() !== 0 && 'needs root to act as another user' }, async () => {
  const server = await startServer();
  try {
    const port = Number(new URL(server.base).port);
    const page = await fetch(new URL('index.html', server.base));
    assert.equal(page.status, 200, 'the test itself reaches the server');
    assert.deepEqual(seenFromOutside(port), { connect: 'ECONNREFUSED', listed: false });
  } finally {
    server.stop();
  }
});
