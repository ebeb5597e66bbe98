// What the page says about its stored state: one line above both columns while storage refuses
// writes (said once when it starts failing, and again only when what waits changes, never at every
// key), and the words every action uses when its own write failed.
import { onStoreFault, storeFault, storeStatus, lostLastRun } from '../state/store.js';
import { esc } from '../lib/html.js';
import { KEYS, INPUTS, SWEEP } from '../state/keys.js';

const REASONS = { full: 'ruang penyimpanan penuh', unavailable: 'penyimpanan tidak dapat ditulis' };

/** Why writes fail now, in words. */
export const faultReason = (fault = storeFault()) => REASONS[fault] ?? REASONS.unavailable;

/** An action's failure message: `what` ("Kasus tidak tersimpan"), a colon, why, a full stop. */
export const notSavedText = (what) => `${what}: ${faultReason()}.`;

// The entries that wait, by what the user knows them as, in this order.
const KINDS = [
  [(k) => k.startsWith(INPUTS), 'isian kalkulator'],
  [(k) => k === KEYS.favs, 'favorit'],
  [(k) => k === KEYS.reports, 'kepala dan isi laporan'],
  [(k) => k === KEYS.cases, 'kasus'],
  [(k) => k.startsWith(SWEEP), 'pengaturan sweep'],
  [(k) => k === KEYS.theme, 'tema'],
  [(k) => k === KEYS.help, 'tampilan penjelasan'],
  [(k) => k === KEYS.recent, 'daftar terakhir dibuka'],
];

/** The names of what waits to be stored, each once. */
export const waitingKinds = (keys) => KINDS.filter(([is]) => keys.some(is)).map(([, name]) => name);

export const RECOVERED = 'Penyimpanan pulih: semua perubahan sudah tersimpan.';
export const LOST_LAST_RUN = 'Perubahan terakhir sesi sebelumnya tidak tersimpan: penyimpanan menolaknya sampai jendela tertutup.';

/**
 * The notice for a status as `storeStatus` gives it (`before`: the one before it): '' when there is
 * nothing to say.
 */
export function noticeText(now, before = { fault: '', unsaved: [] }) {
  if (now.fault) {
    const head = `Perubahan tidak tersimpan: ${faultReason(now.fault)}.`;
    const kinds = waitingKinds(now.unsaved);
    if (!kinds.length) return head;
    return `${head} Belum tersimpan: ${kinds.join(', ')}. Jendela ini menyimpannya lagi begitu penyimpanan dapat ditulis; `
      + 'bila ditutup sebelum itu, perubahan ini hilang.';
  }
  return before.unsaved.length ? RECOVERED : '';
}

/** How long the line saying storage recovered stays, in milliseconds. */
const RECOVERED_MS = 8000;

let line = null;
let timer = 0;

/** Shows `text` in the notice line ('' empties it); a closable line gets a button that closes it. */
function show(text, closable = false) {
  if (line.dataset.text === text) return;
  clearTimeout(timer);
  line.dataset.text = text;
  line.innerHTML = text ? `<span>${esc(text)}</span>${closable ? ' <button class="btn" data-notice="close">Tutup</button>' : ''}` : '';
  line.classList.toggle('ok', text === RECOVERED);
  if (text === RECOVERED) timer = setTimeout(() => { if (line.dataset.text === RECOVERED) show(''); }, RECOVERED_MS);
}

/** A click on the notice's own button: the line closes. True when it was that button. */
export function noticeClick(target) {
  if (!target.closest('[data-notice="close"]')) return false;
  show('');
  return true;
}

/** Puts the notice line above the page's columns in `app` and keeps it told. */
export function showStoreNotice(app) {
  line = document.createElement('div');
  line.id = 'storeNotice';
  line.className = 'store-notice';
  // Present and empty from the start, so the first words put into it are read out.
  line.setAttribute('role', 'alert');
  app.prepend(line);
  onStoreFault((now, before) => show(noticeText(now, before)));
  const now = storeStatus();
  // What failed before the notice was there (the theme written back at the first start) comes
  // first; else what the last run could not write.
  if (now.fault) show(noticeText(now));
  else if (lostLastRun()) show(LOST_LAST_RUN, true);
}
