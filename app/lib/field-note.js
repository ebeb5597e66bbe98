// The short note right under a field's control that says how to write what was typed. It stays
// visible when the parameter explanations are hidden: it is about this text, not the parameter.

/** Shows `text` under `control`, or removes the note when `text` is empty. */
export function setFieldNote(control, text) {
  const next = control.nextElementSibling;
  const note = next?.classList.contains('fnote') ? next : null;
  if (!text) {
    note?.remove();
    return;
  }
  if (note) {
    if (note.textContent !== text) note.textContent = text;
    return;
  }
  const fresh = document.createElement('div');
  fresh.className = 'fnote';
  fresh.textContent = text;
  control.after(fresh);
  // A field low in the list would otherwise hide its new note below the fold while typing.
  fresh.scrollIntoView({ block: 'nearest' });
}
