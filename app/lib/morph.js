// Brings a part of the page to new markup by changing only the nodes that differ.
//
// A keystroke changes a few numbers in a drawing or a result tile; writing the whole part again
// would have the engine style, lay out and repaint every element of it. Here an element whose tag
// and attribute names match keeps its place and only takes the new attribute values and text, so
// the engine repaints what changed. Anything else (another tag, attributes added, removed or in
// another order) is replaced by the new node, so the part always ends as the markup would build
// it: its serialised markup equals that of the same markup written afresh.

/** Replaces the children of `el` with those of `html`, changing only what differs. */
export function morph(el, html) {
  const fresh = document.createElement('template');
  fresh.innerHTML = html;
  morphChildren(el, fresh.content);
}

function morphChildren(into, from) {
  let old = into.firstChild;
  let next = from.firstChild;
  while (next) {
    const after = next.nextSibling;
    if (!old) {
      into.appendChild(next);
    } else if (canKeep(old, next)) {
      update(old, next);
      old = old.nextSibling;
    } else {
      const gone = old;
      old = old.nextSibling;
      into.replaceChild(next, gone);
    }
    next = after;
  }
  while (old) {
    const gone = old;
    old = old.nextSibling;
    gone.remove();
  }
}

// Compared in place, without building a string per element: a search list or a drawing has
// hundreds of them.
function sameAttrNames(a, b) {
  const x = a.attributes;
  const y = b.attributes;
  if (x.length !== y.length) return false;
  for (let i = 0; i < x.length; i++) if (x[i].name !== y[i].name) return false;
  return true;
}

function canKeep(old, next) {
  if (old.nodeType !== next.nodeType) return false;
  if (old.nodeType !== Node.ELEMENT_NODE) return true;
  return old.namespaceURI === next.namespaceURI && old.localName === next.localName && sameAttrNames(old, next);
}

function update(old, next) {
  if (old.nodeType !== Node.ELEMENT_NODE) {
    if (old.nodeValue !== next.nodeValue) old.nodeValue = next.nodeValue;
    return;
  }
  // Most of a part is unchanged by a key: the engine compares a whole subtree faster than a walk.
  if (old.isEqualNode(next)) return;
  for (const a of next.attributes) {
    if (old.getAttributeNS(a.namespaceURI, a.localName) !== a.value) old.setAttributeNS(a.namespaceURI, a.name, a.value);
  }
  morphChildren(old, next);
}
