// How a field tells what is wrong with its text, to the eye and to a screen reader alike: the red
// border (class `err`), `aria-invalid`, and its own note under the control, which the control names
// as its description before its explanation.
import { fmt } from '../../core/core.js';
import { setFieldNote } from '../lib/field-note.js';

/** The note of a field whose text is no number at all, calculated with its default `def`. */
export const unreadableNote = (def) => `bukan angka; dihitung dengan nilai bawaan ${fmt(def)}`;

const noteId = (control) => 'n_' + control.id;

/** The control's own explanation, if it has one: the `.h` block of its field. */
const helpOf = (control) => control.closest('.fld')?.querySelector(':scope > .h');

/**
 * Marks `control` as unreadable or ambiguous (`bad`) with `note` under it, or as readable with an
 * optional `note` of what was used (a unit converted); the control's description is then its
 * note, then its explanation.
 */
export function markField(control, bad, note = '') {
  control.classList.toggle('err', bad);
  if (bad) control.setAttribute('aria-invalid', 'true');
  else control.removeAttribute('aria-invalid');
  setFieldNote(control, note ?? '', !bad);
  const shown = control.nextElementSibling?.classList.contains('fnote') ? control.nextElementSibling : null;
  if (shown && shown.id !== noteId(control)) shown.id = noteId(control);
  const ids = [shown?.id, helpOf(control)?.id].filter(Boolean).join(' ');
  if ((control.getAttribute('aria-describedby') ?? '') === ids) return;
  if (ids) control.setAttribute('aria-describedby', ids);
  else control.removeAttribute('aria-describedby');
}
