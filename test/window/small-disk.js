// A data folder on a small real disk for the window tests of full and read-only disks: a tmpfs
// mount (the tests run as root; where mounting is refused the test is skipped with that message).
import { after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, statfsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const unmounts = [];
after(() => {
  for (const undo of unmounts.reverse()) undo();
});

/** A home whose data folder is a tmpfs of `kib` KiB; null (the test skipped) where mounting is refused. */
export function homeOnSmallDisk(t, kib = 2048) {
  const dir = mkdtempSync(join(tmpdir(), 'brevanta-disk-'));
  const home = { dir, data: join(dir, 'data'), cache: join(dir, 'cache') };
  mkdirSync(home.data);
  mkdirSync(home.cache);
  try {
    execFileSync('mount', ['-t', 'tmpfs', '-o', `size=${kib}k,mode=0700`, 'tmpfs', home.data], { stdio: 'pipe' });
  } catch (error) {
    rmSync(dir, { recursive: true, force: true });
    t.skip(`mounting a tmpfs is not allowed here (needs root with CAP_SYS_ADMIN): ${String(error.stderr).trim()}`);
    return null;
  }
  unmounts.push(() => {
    execFileSync('umount', ['-l', home.data]);
    rmSync(dir, { recursive: true, force: true });
  });
  return home;
}

/** The filler file of fillDisk(). */
export const filler = (home) => join(home.data, 'fill');

/** Fills the disk the way a user's other files would: dd until no byte is left. */
export function fillDisk(home) {
  try {
    execFileSync('dd', ['if=/dev/zero', `of=${filler(home)}`, 'bs=4k'], { stdio: 'pipe' });
  } catch {
    // dd ends with an error when the disk is full, which is the point
  }
  assert.equal(statfsSync(home.data).bavail, 0, 'the disk is full');
}
