// Entry: routes, rendering, favourites, recent list, preferences and the page's event handlers.
// It loads after every catalogue file, so the registry is complete when it starts.
import { CALCS } from '../core/core.js';
import { store, stored, isIdList, isTheme, isBool } from './store.js';
import { state, RECENT_MAX, calcById, catById } from './state.js';
import { searchCalcs } from './search.js';
import { navHTML, homeHTML, listPage } from './views.js';
import { perFrame } from './per-frame.js';
import { renderCalc, requestCycle, settleCycle, resetCalc, copyResult, favLabel } from './calc-page.js';

const $ = (id) => document.getElementById(id);
const main = $('main');
const nav = $('nav');
const searchBox = $('q');

// ---------------------------------------------------------------- routes

// The navigation as last written. It is written again only when it differs: most views leave it
// as it is, and writing it anyway has the page style and lay it out again on every keystroke.
let navShown = '';
function drawNav() {
  const html = navHTML();
  if (html !== navShown) nav.innerHTML = navShown = html;
}

function render() {
  settleCycle(); // the calculator page being left stores its last keys first
  // Scrolled before anything changes, while the page is still laid out: afterwards, scrolling
  // would have the page laid out once more first.
  main.scrollTop = 0;
  drawNav();
  const { route } = state;
  if (route.view === 'calc') {
    const def = calcById(route.id);
    if (def) return renderCalc(def, main);
    state.route = { view: 'home' };
  }
  main.innerHTML = viewHTML(state.route);
}

function viewHTML(route) {
  switch (route.view) {
    case 'fav':
      return listPage('Kalkulator favorit', 'Tandai kalkulator dengan ☆ agar muncul di sini.',
        CALCS.filter((c) => state.favs.includes(c.id)), true);
    case 'cat': {
      const cat = catById(route.cat);
      const calcs = CALCS.filter((c) => c.cat === route.cat);
      return listPage(cat?.name ?? route.cat, `${calcs.length} kalkulator`, calcs, false);
    }
    case 'search':
      return listPage(`Hasil pencarian “${route.q}”`, '', searchCalcs(route.q), true);
    default:
      return homeHTML();
  }
}

function go(key) {
  search.flush();
  searchBox.value = '';
  state.route = key === 'home' || key === 'fav' ? { view: key } : { view: 'cat', cat: key };
  render();
}

function open(id) {
  search.flush();
  state.route = { view: 'calc', id };
  state.recent = [id, ...state.recent.filter((r) => r !== id)].slice(0, RECENT_MAX);
  store.set('recent', state.recent);
  render();
}

function toggleFav(id) {
  search.flush();
  const { favs } = state;
  state.favs = favs.includes(id) ? favs.filter((x) => x !== id) : [...favs, id];
  store.set('favs', state.favs);
  if (state.route.view !== 'calc') return render();
  // On a calculator page only the button and the counts change, so inputs and scroll stay.
  const btn = $('favBtn');
  if (btn) {
    const on = state.favs.includes(id);
    btn.classList.toggle('on', on);
    btn.textContent = favLabel(on);
  }
  drawNav();
}

function onSearch() {
  const q = searchBox.value.trim();
  if (!q) {
    if (state.route.view === 'search') {
      state.route = { view: 'home' };
      render();
    }
    return;
  }
  state.route = { view: 'search', q };
  render();
}

// Letters typed between two frames share one search, run in the next frame on the box's text.
const search = perFrame(onSearch);

// ---------------------------------------------------------------- preferences

function applyTheme(t) {
  document.documentElement.dataset.theme = t;
  store.set('theme', t);
}

function applyHelp(on) {
  document.body.classList.toggle('nohelp', !on);
  $('helpBtn').classList.toggle('on', on);
  store.set('help', on);
}

// ---------------------------------------------------------------- handlers

const openDef = () => (state.route.view === 'calc' ? calcById(state.route.id) : undefined);

const ACTIONS = {
  themeBtn: () => applyTheme(document.documentElement.dataset.theme === 'dark' ? 'light' : 'dark'),
  helpBtn: () => applyHelp(document.body.classList.contains('nohelp')),
  resetBtn: () => { const def = openDef(); if (def) resetCalc(def, main); },
  copyBtn: () => copyResult(),
  printBtn: () => {
    settleCycle();
    window.print();
  },
};

function onClick(e) {
  const t = e.target instanceof Element ? e.target : null;
  if (!t) return;
  const star = t.closest('.star[data-fav]');
  if (star) return toggleFav(star.dataset.fav);
  const link = t.closest('[data-go]');
  if (link) return go(link.dataset.go);
  const card = t.closest('[data-calc]');
  if (card) return open(card.dataset.calc);
  const button = t.closest('button[id]');
  if (button && ACTIONS[button.id]) ACTIONS[button.id]();
}

function onInput(e) {
  if (e.target === searchBox) {
    if (e.type === 'input') search.request();
    return;
  }
  const def = openDef();
  if (def && e.target.closest?.('.fld')) requestCycle(def);
}

function onKey(e) {
  if ((e.ctrlKey || e.metaKey) && String(e.key).toLowerCase() === 'k') {
    e.preventDefault();
    searchBox.focus();
    searchBox.select();
  } else if (e.key === 'Escape' && document.activeElement === searchBox) {
    go('home');
  }
}

// ---------------------------------------------------------------- start

function start() {
  state.favs = stored('favs', [], isIdList);
  state.recent = stored('recent', [], isIdList);
  const prefersDark = window.matchMedia?.('(prefers-color-scheme: dark)').matches ?? false;
  applyTheme(stored('theme', prefersDark ? 'dark' : 'light', isTheme));
  applyHelp(stored('help', true, isBool));
  document.addEventListener('click', onClick);
  document.addEventListener('input', onInput);
  document.addEventListener('change', onInput);
  document.addEventListener('keydown', onKey);
  // The engine's own print command, hiding and closing the window show or store the last keys too.
  window.addEventListener('beforeprint', settleCycle);
  window.addEventListener('pagehide', settleCycle);
  document.addEventListener('visibilitychange', settleCycle);
  render();
  document.documentElement.dataset.ready = '1';
  performance.mark('brevanta-ready');
}

start();
