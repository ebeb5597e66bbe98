// What the user sees, measured in the page: where a drawing's marks and labels lie, whether result
// tiles hold their values, whether the page scrolls sideways, and the contrast of every text.
// The page functions below run inside the window (sent as source text through inPage), so they
// use nothing but the page's own globals.
import { inflateSync } from 'node:zlib';

/** Runs a page function below in the window with `args`; returns its value. */
export const inPage = (app, fn, ...args) => app.exec(`return (${fn})(...arguments);`, ...args);

/** Opens a calculator through the interface: its category in the sidebar, then its card. */
export async function openCalc(id) {
  const { CALCS } = await import('./core/core.js');
  const def = CALCS.find((c) => c.id === id);
  document.querySelector(`#nav .nv[data-go="${def.cat}"]`).click();
  document.querySelector(`.card[data-calc="${id}"] b`).click();
  return document.getElementById('res') !== null;
}

export async function setTheme(theme) {
  if (document.documentElement.dataset.theme !== theme) document.getElementById('themeBtn').click();
  return document.documentElement.dataset.theme;
}

/**
 * For one calculator, at its defaults and with every numeric input scaled by each of `scales`
 * (kept within its limits, on its step), in each of `themes`: every mark and label of the drawing
 * inside the illustration box; at the defaults no two labels over each other; no result tile
 * holding content wider than itself; no sideways scrolling. Returns the faults as texts.
 */
export async function auditCalc(id, scales, themes) {
  const { CALCS } = await import('./core/core.js');
  const def = CALCS.find((c) => c.id === id);
  const faults = [];
  const TOL = 0.5;
  const describe = (el) => `${el.tagName}.${el.getAttribute('class') ?? ''}${el.tagName === 'text' ? ` "${el.textContent}"` : ''}`;
  const inside = (r, box) => r.left >= box.left - TOL && r.top >= box.top - TOL && r.right <= box.right + TOL && r.bottom <= box.bottom + TOL;
  const cross = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > TOL && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > TOL;
  const round = (r) => [r.left, r.top, r.right, r.bottom].map((x) => Math.round(x)).join(',');
  const valueFor = (inp, scale) => {
    let x = inp.def * scale;
    if (typeof inp.step === 'number' && inp.step > 0) x = Math.round(x / inp.step) * inp.step;
    if (typeof inp.min === 'number') x = Math.max(inp.min, x);
    if (typeof inp.max === 'number') x = Math.min(inp.max, x);
    return String(Number(x.toPrecision(12)));
  };
  const setInputs = (scale) => {
    for (const inp of def.inputs) {
      if (inp.type !== 'num') continue;
      const el = document.getElementById('in_' + inp.id);
      if (el) el.value = scale === 1 ? String(inp.def) : valueFor(inp, scale);
    }
    const first = document.querySelector('.inputs .fld input, .inputs .fld select');
    first?.dispatchEvent(new Event('input', { bubbles: true }));
  };
  const check = (label, labelsApart) => {
    const box = document.getElementById('ill').getBoundingClientRect();
    const svg = document.querySelector('#ill svg');
    if (svg) {
      const frame = svg.getBoundingClientRect();
      const marks = [...svg.querySelectorAll('text, line, rect, circle, ellipse, path, polygon, polyline')]
        .filter((el) => !el.closest('defs'));
      const texts = [];
      for (const el of marks) {
        const r = el.getBoundingClientRect();
        if (r.width === 0 && r.height === 0) continue;
        // The drawing's own frame clips what it holds, so that frame is the box that counts.
        if (!inside(r, box) || !inside(r, frame)) faults.push(`${label}: ${describe(el)} at ${round(r)} outside the box ${round(frame)}`);
        if (el.tagName === 'text' && el.textContent.trim()) texts.push([el, r]);
      }
      if (labelsApart) {
        for (let i = 0; i < texts.length; i++) {
          for (let j = i + 1; j < texts.length; j++) {
            if (cross(texts[i][1], texts[j][1])) faults.push(`${label}: ${describe(texts[i][0])} over ${describe(texts[j][0])}`);
          }
        }
      }
    }
    for (const tile of document.querySelectorAll('#res .ri')) {
      const t = tile.getBoundingClientRect();
      const wide = tile.scrollWidth > tile.clientWidth
        || [...tile.children].some((c) => { const r = c.getBoundingClientRect(); return r.left < t.left - TOL || r.right > t.right + TOL; });
      if (wide) faults.push(`${label}: result tile "${tile.textContent}" holds content wider than itself`);
    }
    const root = document.documentElement;
    const main = document.getElementById('main');
    if (root.scrollWidth > root.clientWidth || main.scrollWidth > main.clientWidth) {
      faults.push(`${label}: the page scrolls sideways (${main.scrollWidth} > ${main.clientWidth})`);
    }
  };
  for (const theme of themes) {
    if (document.documentElement.dataset.theme !== theme) document.getElementById('themeBtn').click();
    for (const scale of [1, ...scales]) {
      setInputs(scale);
      check(`${id} ${theme} ×${scale}`, scale === 1);
    }
  }
  setInputs(1);
  return faults;
}

/**
 * The contrast of every text on the page against what it stands on, from computed colours:
 * element text, control values and drawing labels. Returns the texts below the WCAG 2.1 AA
 * minimum (4.5:1, or 3:1 for large text) with their ratios.
 */
export function auditContrast(where) {
  const parse = (c) => {
    const m = String(c).match(/rgba?\(([^)]+)\)/);
    if (!m) return null;
    const [r, g, b, a = 1] = m[1].split(/[ ,/]+/).filter(Boolean).map(Number);
    return [r, g, b, a];
  };
  const over = ([r, g, b, a], [R, G, B]) => [r * a + R * (1 - a), g * a + G * (1 - a), b * a + B * (1 - a), 1];
  const lum = ([r, g, b]) => {
    const ch = (c) => { const s = c / 255; return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4; };
    return 0.2126 * ch(r) + 0.7152 * ch(g) + 0.0722 * ch(b);
  };
  const ratio = (a, b) => { const [x, y] = [lum(a), lum(b)].sort((p, q) => q - p); return (x + 0.05) / (y + 0.05); };
  // What an element stands on: its own and its ancestors' backgrounds laid over each other; a
  // gradient counts as each of its colours (the text must read on every part of it).
  const grounds = (el) => {
    const layers = [];
    for (let e = el; e; e = e.parentElement) {
      const cs = getComputedStyle(e);
      const image = cs.backgroundImage;
      const stops = image.includes('gradient') ? (image.match(/rgba?\([^)]+\)/g) ?? []).map(parse) : [];
      if (stops.length && stops.every((c) => c[3] === 1)) { layers.push({ stops }); break; }
      const bg = parse(cs.backgroundColor);
      if (bg && bg[3] > 0) {
        layers.push({ color: bg });
        if (bg[3] === 1) break;
      }
    }
    let bases = [[255, 255, 255, 1]];
    for (const layer of layers.reverse()) {
      bases = layer.stops ? layer.stops : bases.map((b) => over(layer.color, b));
    }
    return bases;
  };
  const shown = (el) => {
    const r = el.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(el).visibility === 'visible' && !el.closest('[hidden]');
  };
  const ownText = (el) => [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
  const faults = [];
  let count = 0;
  for (const el of document.querySelectorAll('body *')) {
    const isControl = el.matches('input:not([type=hidden]), select, textarea');
    if (!(isControl ? el.value : ownText(el)) || !shown(el) || el.closest('option, script, style')) continue;
    const cs = getComputedStyle(el);
    const inDrawing = el.closest('svg');
    const paint = parse(inDrawing ? cs.fill : cs.color);
    if (!paint) continue;
    const size = parseFloat(cs.fontSize);
    const bold = Number(cs.fontWeight) >= 700;
    const need = size >= 24 || (bold && size >= 18.66) ? 3 : 4.5;
    const bases = grounds(inDrawing ? inDrawing.parentElement : el);
    const worst = Math.min(...bases.map((b) => ratio(over(paint, b), b)));
    count++;
    if (worst < need) {
      const text = (isControl ? el.value : el.textContent).trim().slice(0, 40);
      faults.push(`${where}: ${el.tagName.toLowerCase()}.${String(el.getAttribute('class') ?? '').replace(/ /g, '.')} "${text}" ${worst.toFixed(2)}:1 < ${need}:1`);
    }
  }
  return { count, faults };
}

// ---------------------------------------------------------------- screenshot pixels

/** Decodes an 8-bit RGB or RGBA PNG (what the driver's screenshots are) into { width, height, at(x, y) }. */
export function decodePng(buf) {
  let pos = 8;
  let width = 0;
  let height = 0;
  let type = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const kind = buf.toString('latin1', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || ![2, 6].includes(data[9]) || data[12] !== 0) throw new Error('only 8-bit RGB(A) PNGs without interlacing');
      type = data[9];
    } else if (kind === 'IDAT') {
      idat.push(data);
    }
    pos += 12 + len;
  }
  const bpp = type === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * bpp;
  const px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? px[y * stride + i - bpp] : 0;
      const b = y > 0 ? px[(y - 1) * stride + i] : 0;
      const c = i >= bpp && y > 0 ? px[(y - 1) * stride + i - bpp] : 0;
      const p = a + b - c;
      const pa = Math.abs(p - a);
      const pb = Math.abs(p - b);
      const pc = Math.abs(p - c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      const pred = [0, a, b, (a + b) >> 1, paeth][filter];
      px[y * stride + i] = (line[i] + pred) & 0xff;
    }
  }
  return { width, height, at: (x, y) => [...px.subarray(y * stride + x * bpp, y * stride + x * bpp + 3)] };
}

const luminance = ([r, g, b]) => {
  const ch = (c) => { const s = c / 255; return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4; };
  return 0.2126 * ch(r) + 0.7152 * ch(g) + 0.0722 * ch(b);
};
export const pixelRatio = (a, b) => {
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
};

/**
 * The contrast of the text inside a rectangle of a screenshot (a control one line high): the
 * commonest colour is the ground, the pixel farthest from it in luminance the ink.
 */
export function pixelContrast(png, { left, top, width, height }) {
  const counts = new Map();
  const pixels = [];
  // The middle band, clear of the control's border, its rounded corners and any shading.
  for (let y = Math.ceil(top + height * 0.25); y < Math.floor(top + height * 0.75); y++) {
    for (let x = Math.ceil(left) + 8; x < Math.floor(left + width) - 8; x++) {
      const p = png.at(x, y);
      pixels.push(p);
      const key = p.join();
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
  }
  const ground = [...counts].sort((a, b) => b[1] - a[1])[0][0].split(',').map(Number);
  const ink = pixels.reduce((best, p) => (pixelRatio(p, ground) > pixelRatio(best, ground) ? p : best), ground);
  return { ground, ink, ratio: pixelRatio(ink, ground) };
}

/**
 * The focus ring around the element at `rect` (CSS pixels), from a screenshot with focus (`on`)
 * and one without (`off`): the pixels that changed within 6 px outside the element are the ring.
 * Gives its commonest colour, the commonest colour under it without focus, their contrast, and
 * how much of the element's outline (straight edges, corners left out) the ring covers.
 */
export function ringContrast(on, off, { left, top, width, height }) {
  const [x0, y0, x1, y1] = [Math.round(left), Math.round(top), Math.round(left + width) - 1, Math.round(top + height) - 1];
  const changed = (x, y) => x >= 0 && y >= 0 && x < on.width && y < on.height && on.at(x, y).join() !== off.at(x, y).join();
  const rings = new Map();
  const grounds = new Map();
  const count = (m, p) => m.set(p.join(), (m.get(p.join()) ?? 0) + 1);
  let edges = 0;
  let covered = 0;
  const probe = (points) => {
    edges++;
    const hit = points.filter(([x, y]) => changed(x, y));
    if (hit.length) covered++;
    for (const [x, y] of hit) {
      count(rings, on.at(x, y));
      count(grounds, off.at(x, y));
    }
  };
  const out = [1, 2, 3, 4, 5, 6];
  for (let x = x0 + 8; x <= x1 - 8; x++) {
    probe(out.map((d) => [x, y0 - d]));
    probe(out.map((d) => [x, y1 + d]));
  }
  for (let y = y0 + 8; y <= y1 - 8; y++) {
    probe(out.map((d) => [x0 - d, y]));
    probe(out.map((d) => [x1 + d, y]));
  }
  const commonest = (m) => [...m].sort((a, b) => b[1] - a[1])[0]?.[0].split(',').map(Number);
  const ring = commonest(rings);
  const ground = commonest(grounds);
  return { ring, ground, ratio: ring && ground ? pixelRatio(ring, ground) : 0, cover: edges ? covered / edges : 0 };
}
