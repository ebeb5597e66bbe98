// The sidebar folded into a "Menu" button below 760 pixels (the width where it has no room beside
// the content, and where a window of 1360 pixels lands at 200 % zoom): the button opens the
// search, the navigation and the preference buttons over the content. Wider, the button is not
// shown and the sidebar is always open, whatever this state says.

const FOLDED = '(max-width: 760px)';

/** The folding of sidebar `side` behind its button `button`. */
export function sideMenu(side, button) {
  const isOpen = () => side.classList.contains('open');
  const set = (on) => {
    side.classList.toggle('open', on);
    button.setAttribute('aria-expanded', String(on));
  };
  return {
    folded: () => window.matchMedia?.(FOLDED).matches ?? false,
    isOpen,
    toggle: () => set(!isOpen()),
    open: () => set(true),
    close: () => { if (isOpen()) set(false); },
    /** Escape inside the open menu: closes it and gives its button the focus; true when it did. */
    escape(target) {
      if (!isOpen() || !(target instanceof Node) || !side.contains(target)) return false;
      set(false);
      button.focus();
      return true;
    },
  };
}
