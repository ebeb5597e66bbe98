// Navigation, home page, list pages and cards: small templates over the registry and state.
import { CATS, CALCS } from '../../core/core.js';
import { esc } from '../lib/html.js';
import { glyphTile } from '../lib/contrast.js';
import { state, MEP, groupOf, catById, calcById, countInCat, isFav } from '../state/state.js';

const GROUPS = [
  ['sipil', 'Teknik Sipil'],
  ['mep', 'MEP'],
  ['arsitek', 'Arsitektur'],
];

/** A category glyph on a rounded square of its colour, in white or dark, whichever reads. */
function icon(tag, glyph, color) {
  const { bg, ink } = glyphTile(color);
  return `<${tag} class="ic" style="background:${esc(bg)};color:${esc(ink)}">${esc(glyph)}</${tag}>`;
}

function navButton(key, glyph, color, name, count) {
  const { route } = state;
  const on = route.view === key || route.cat === key ? ' on' : '';
  return `<button class="nv${on}" data-go="${esc(key)}">${icon('span', glyph, color)}${esc(name)}<span class="ct">${count || ''}</span></button>`;
}

export function navHTML() {
  let html = navButton('home', '⌂', '#3d4b5c', 'Beranda', 0) + navButton('fav', '★', '#b88a00', 'Favorit', state.favs.length);
  for (const [group, title] of GROUPS) {
    html += `<div class="nvh">${title}</div>`;
    for (const c of CATS.filter((k) => groupOf(k.id) === group)) html += navButton(c.id, c.icon, c.color, c.name, countInCat(c.id));
  }
  return html;
}

// Every link of the interface leads to "#": the document's click handler does what it names, so a
// link is a native control that Tab reaches and Enter works, without the page navigating.

export function cardHTML(calc, withCat) {
  const fav = isFav(calc.id);
  const cat = withCat ? catById(calc.cat) : null;
  return `<div class="card" data-calc="${esc(calc.id)}">`
    + `<button class="star${fav ? ' on' : ''}" data-fav="${esc(calc.id)}" title="Favorit" aria-pressed="${fav}" aria-label="${esc(`Favorit ${calc.name}`)}">${fav ? '★' : '☆'}</button>`
    + (cat ? `<div class="cl" style="--cat:${esc(cat.color)}">${esc(cat.icon)} ${esc(cat.name)}</div>` : '')
    + `<b><a href="#">${esc(calc.name)}</a></b><p>${esc(calc.desc)}</p>`
    + `<div class="chips">${(calc.std || []).slice(0, 3).map((s) => `<span class="chip">${esc(s)}</span>`).join('')}</div>`
    + '</div>';
}

const cardList = (calcs, withCat) => `<div class="list">${calcs.map((c) => cardHTML(c, withCat)).join('')}</div>`;

/** A list page; `counted` adds the line "{n} kalkulator" under the heading (Indonesian has no plural). */
export function listPage(title, sub, calcs, withCat, { counted = false } = {}) {
  return `<div class="crumb"><a href="#" data-go="home">Beranda</a> / ${esc(title)}</div>`
    + `<h1>${esc(title)}</h1>`
    + (counted ? `<p class="list-count">${calcs.length} kalkulator</p>` : '')
    + `<p class="lead">${esc(sub)}</p>`
    + (calcs.length ? cardList(calcs, withCat) : '<div class="empty">Tidak ada kalkulator.</div>');
}

const stat = (n, label) => `<div><b>${n}</b><span>${label}</span></div>`;

export function homeHTML() {
  const inGroup = (g) => CALCS.filter((c) => groupOf(c.cat) === g).length;
  const recent = state.recent.map(calcById).filter(Boolean).slice(0, 4);
  return '<div class="hero"><div class="grid"></div>'
    + '<h1>Kalkulator Teknik Sipil, MEP &amp; Arsitektur</h1>'
    + '<p>Setiap parameter dilengkapi penjelasan dan rentang nilai umum, ilustrasi berlabel yang ikut berubah sesuai input, serta rincian perhitungan langkah demi langkah. Semua bekerja offline.</p>'
    + `<div class="stats">${stat(CALCS.length, 'kalkulator')}${stat(inGroup('sipil'), 'teknik sipil')}${stat(inGroup('mep'), 'MEP')}${stat(inGroup('arsitek'), 'arsitektur')}</div>`
    + '</div>'
    + (recent.length ? '<h2 style="margin-top:24px">Terakhir dibuka</h2>' + cardList(recent, true) : '')
    + '<h2 style="margin-top:24px">Kategori</h2><div class="cats">'
    + CATS.map((c) => `<a class="cat" href="#" data-go="${esc(c.id)}">${icon('div', c.icon, c.color)}`
      + `<div><b>${esc(c.name)}</b><small>${countInCat(c.id)} kalkulator${MEP.includes(c.id) ? ' · MEP' : ''}</small></div></a>`).join('')
    + '</div>'
    + '<p class="disc">Hasil ditujukan untuk estimasi awal, pembelajaran, dan pengecekan cepat — bukan pengganti desain dan tanggung jawab tenaga ahli bersertifikat. Selalu verifikasi terhadap standar dan peraturan setempat yang berlaku.</p>';
}
