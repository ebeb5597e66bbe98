// Keys between the search box and its results: Enter in the box opens the first result, ↓ moves
// from the box to the first result's name, ↓ and ↑ walk the names, ↑ from the first goes back.

const names = (main) => [...main.querySelectorAll('.list .card > b > a')];

/**
 * A key in the box `box` or on a result in `main` while search results show; `openFirst()`
 * opens the first result. True when the key was used.
 */
export function resultKey(e, { box, main, openFirst }) {
  if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return false;
  if (e.target === box && e.key === 'Enter') {
    e.preventDefault();
    openFirst();
    return true;
  }
  if (e.key !== 'ArrowDown' && e.key !== 'ArrowUp') return false;
  const list = names(main);
  const at = e.target === box ? -1 : list.indexOf(e.target);
  if (at < 0 && e.target !== box) return false;
  const next = e.key === 'ArrowDown' ? list[at + 1] : at === 0 ? box : list[at - 1];
  if (!next) return false;
  e.preventDefault(); // neither the caret nor the content area moves
  next.focus();
  return true;
}
