// Writing to the clipboard and saying so: the one way every copy button and copy action reports.

export const COPIED = '✔ Tersalin';
export const COPY_FAILED = 'Gagal menyalin';
export const COPY_RESTORE_MS = 1500;

/** Writes `text` to the clipboard: true when it got there (a failure goes to the console). */
export async function writeClipboard(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch (e) {
    console.error('clipboard write failed:', e);
    return false;
  }
}

/**
 * Copies `text` and says how it went on the button `find()` gives: "✔ Tersalin", back to `label`
 * 1.5 seconds later, or "Gagal menyalin", which stays unless `restoreFailure`. The button is looked
 * up again for the restore, as the page may have been left or rebuilt meanwhile.
 */
export async function copyFromButton(text, find, label, { restoreFailure = false } = {}) {
  const ok = await writeClipboard(text);
  const said = ok ? COPIED : COPY_FAILED;
  const btn = find();
  if (btn) btn.textContent = said;
  if (!ok && !restoreFailure) return ok;
  setTimeout(() => {
    const now = find();
    if (now && now.textContent === said) now.textContent = label;
  }, COPY_RESTORE_MS);
  return ok;
}
