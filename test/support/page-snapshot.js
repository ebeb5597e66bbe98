// What the user sees of an open calculator page, for comparing two pages: runs in the page (pass it
// to page.evaluate, or as source to a WebDriver script).

/** The page's text, the drawing's markup, every field block (shown, text, red) and the stored inputs of `id`. */
export function calcPageSnapshot(id) {
  const main = document.getElementById('main');
  return {
    text: main.textContent,
    drawing: document.getElementById('ill').innerHTML,
    fields: [...main.querySelectorAll('.fld')].map((f) => {
      const c = f.querySelector('input, select');
      return [f.id, f.hidden, c.value, c.classList.contains('err')];
    }),
    stored: localStorage.getItem('kx.in.' + id),
  };
}
