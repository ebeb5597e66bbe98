// Servers a test run starts on loopback (the window tests' WebKitWebDriver, which starts any
// browser a session names, as the user it runs as; the interface tests' file server, which a
// flood of connections from elsewhere could stall) are for that run alone. So as root every
// process that imports this module runs again in a network namespace of its own (loopback only):
// the test, its servers, browsers, Xvfb and the application reach one another there, and no other
// local user reaches any of them. The process outside only waits (and takes the inside with it
// when it is ended); OUTSIDE names it.
import { execFileSync, spawnSync } from 'node:child_process';

export const OUTSIDE = process.env.BREVANTA_NET_OUTSIDE;
if (process.getuid?.() === 0 && !OUTSIDE) {
  const inside = spawnSync('setpriv', ['--pdeathsig', 'KILL', 'unshare', '--net', '--', 'sh', '-c',
    'ip link set lo up && exec "$@"', 'sh', process.execPath, ...process.execArgv, ...process.argv.slice(1)],
  { stdio: 'inherit', env: { ...process.env, BREVANTA_NET_OUTSIDE: String(process.pid) } });
  if (inside.error) throw inside.error;
  process.exit(inside.status ?? 1);
}

/** Runs `command` as `nobody` in the network namespace outside the test run; its output. */
export const asNobodyOutside = (...command) => execFileSync('nsenter', [`--net=/proc/${OUTSIDE}/ns/net`, 'runuser', '-u', 'nobody', '--', ...command], {
  encoding: 'utf8',
  maxBuffer: 64 * 1024 * 1024, // the outer tables list every socket of the machine
});

const CONNECT = `const s = require('net').connect(Number(process.argv[1]), '127.0.0.1');
s.on('connect', () => { console.log('connected'); process.exit(0); });
s.on('error', (e) => { console.log(e.code); process.exit(0); });`;

/**
 * What another local user (`nobody`, in the network the machine's users share) meets on the
 * loopback `port`: the error of a connection ('ECONNREFUSED') or 'connected', and whether the
 * port is listed among the listening ones.
 */
export function seenFromOutside(port) {
  const connect = asNobodyOutside(process.execPath, '-e', CONNECT, String(port)).trim();
  const hex = `:${port.toString(16).toUpperCase().padStart(4, '0')} `;
  const listed = asNobodyOutside('cat', '/proc/net/tcp', '/proc/net/tcp6').split('\n').some((line) => line.includes(hex) && / 0A /.test(line));
  return { connect, listed };
}
