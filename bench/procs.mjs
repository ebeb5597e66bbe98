// What Linux says about a process: when it started and how much memory is its share.
import { readFileSync, readdirSync } from 'node:fs';

const TICKS_PER_SECOND = 100; // USER_HZ

const uptimeSeconds = () => Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]);

/** When process `pid` started, in epoch milliseconds (to the 10 ms the kernel keeps). */
export function startedAt(pid) {
  // Field 22 of /proc/<pid>/stat, counted after the command name (which may hold spaces).
  const ticks = Number(readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[19]);
  const boot = Date.now() - uptimeSeconds() * 1000;
  return boot + (ticks / TICKS_PER_SECOND) * 1000;
}

/**
 * Proportional set size in bytes: each page counted once over all the processes that share it,
 * so the sum over an application's processes is what the application costs the machine.
 * A process that ended meanwhile counts 0.
 */
export function pss(pid) {
  try {
    return Number(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+) kB/m)[1]) * 1024;
  } catch {
    return 0;
  }
}

export const pssOf = (pids) => pids.reduce((sum, pid) => sum + pss(pid), 0);

export function commandOf(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0').filter(Boolean);
  } catch {
    return [];
  }
}

/** `pid` and every process below it (children, their children …), alive now. */
export function withDescendants(pid) {
  const children = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const parent = Number(readFileSync(`/proc/${name}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch {
      // ended meanwhile
    }
  }
  const all = [];
  for (const queue = [pid]; queue.length;) {
    const p = queue.shift();
    all.push(p);
    queue.push(...(children.get(p) ?? []));
  }
  return all.filter(alive);
}

/** Whether process `pid` still exists (and is not a zombie). */
export function alive(pid) {
  try {
    return readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1][0] !== 'Z';
  } catch {
    return false;
  }
}
