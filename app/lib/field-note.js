// The short note right under a field's control that says how to write what was typed. It stays
// visible when the parameter explanations are hidden: it is about this text, not the parameter.

/**
 * Shows `text` under `control`, or removes the note when `text` is empty. A note on a readable
 * value (`used`: what a unit typed with the number was converted to) is not a fault and is not
 * coloured as one.
 */
export function setFieldNote(control, text, used = false) {
  const next = control.nextElementSibling;
  const note = next?.classList.contains('fnote') ? next : null;
  if (!text) {
    note?.remove();
    return;
  }
  if (note) {
    if (note.textContent !== text) note.textContent = text;
    note.classList.toggle('used', used);
    return;
  }
  const fresh = document.createElement('div');
  fresh.className = used ? 'fnote used' : 'fnote';
  fresh.textContent = text;
  control.after(fresh);
  // A field low in the list would otherwise hide its new note below the fold while typing.
  fresh.scrollIntoView({ block: 'nearest' });
}
