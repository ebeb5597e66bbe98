// The composition root: routes, rendering, favourites, recent list, preferences, the studies
// plugged into the calculator page, and the document's event handlers, each handed to its view.
// It loads after every catalogue file, so the registry is complete when it starts.
import { CALCS } from '../core/core.js';
import { store, stored, isIdList, isTheme, isBool } from './state/store.js';
import { KEYS } from './state/keys.js';
import { state, RECENT_MAX, calcById, catById } from './state/state.js';
import { followStorage } from './state/storage-sync.js';
import { showStoreNotice, noticeClick } from './views/store-notice.js';
import { watchStore } from './state/store-watch.js';
import { searchCalcs } from './views/search.js';
import { navHTML, homeHTML, listPage } from './views/lists.js';
import { sideMenu } from './views/side-menu.js';
import { resultKey } from './views/result-keys.js';
import { perFrame } from './lib/per-frame.js';
import { keepFocus, focusHeading, viewTitle } from './lib/focus.js';
import { morph } from './lib/morph.js';
import { extendPage, renderCalc, requestCycle, settleCycle, resetCalc, undoInputs, copyResult, favLabel, followStoredInputs } from './calc/calc-page.js';
import { announcer } from './calc/announce.js';
import { pageExtension, renderReport, studyClick, studyInput, studyKey } from './studies/index.js';

const $ = (id) => document.getElementById(id);
const main = $('main');
const nav = $('nav');
const searchBox = $('q');
const menu = sideMenu($('side'), $('menuBtn'));
// The start page's own title names the home view.
const HOME_TITLE = document.title;

// ---------------------------------------------------------------- routes

// The navigation as last written. It is written again only when it differs: most views leave it
// as it is, and writing it anyway has the page style and lay it out again on every keystroke.
let navShown = '';
function drawNav() {
  const html = navHTML();
  if (html !== navShown) keepFocus(nav, () => { nav.innerHTML = navShown = html; });
}

// The kind of view the content area holds.
let shownView = '';

/** Draws the current view and names it in the document title. */
function render() {
  draw();
  const name = viewName(state.route);
  document.title = name ? viewTitle(name) : HOME_TITLE;
}

/** A new view was drawn by a key or click outside the search box: its heading takes the focus. */
function entered() {
  menu.close();
  focusHeading(main);
}

function draw() {
  settleCycle(); // the calculator page being left stores its last keys first
  // Scrolled before anything changes, while the page is still laid out: afterwards, scrolling
  // would have the page laid out once more first.
  main.scrollTop = 0;
  drawNav();
  const { route } = state;
  const was = shownView;
  shownView = route.view;
  if (route.view === 'calc') {
    const def = calcById(route.id);
    if (def) return renderCalc(def, main);
    state.route = { view: 'home' };
    shownView = 'home';
  }
  if (route.view === 'report') return renderReport(main);
  const html = viewHTML(state.route);
  // Each letter typed into the search box lists results much like the last: changed in place,
  // only the cards that differ are laid out and repainted.
  if (shownView === 'search' && was === 'search') morph(main, html);
  else main.innerHTML = html;
}

/** Draws again what another page changed, where it stands: a calculator page keeps its fields. */
function refresh() {
  drawNav();
  if (state.route.view === 'calc') showFav(state.route.id);
  else keepFocus(main, () => { main.innerHTML = viewHTML(state.route); });
}

/** The name of a view, as its heading and the document title give it; empty for home. */
function viewName(route) {
  switch (route.view) {
    case 'fav': return 'Kalkulator favorit';
    case 'cat': return catById(route.cat)?.name ?? route.cat;
    case 'search': return `Hasil pencarian “${route.q}”`;
    case 'calc': return calcById(route.id)?.name ?? '';
    case 'report': return 'Laporan perhitungan';
    default: return '';
  }
}

function viewHTML(route) {
  switch (route.view) {
    case 'fav':
      return listPage(viewName(route), 'Tandai kalkulator dengan ☆ agar muncul di sini.',
        CALCS.filter((c) => state.favs.includes(c.id)), true);
    case 'cat': {
      const calcs = CALCS.filter((c) => c.cat === route.cat);
      return listPage(viewName(route), `${calcs.length} kalkulator`, calcs, false);
    }
    case 'search':
      return listPage(viewName(route), '', searchCalcs(route.q), true, { counted: true });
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

// The lists are changed on what is stored now, not on this page's copy: another window may have
// changed them since (the copy in memory serves when storage cannot be read).
const storedFavs = (def = []) => stored(KEYS.favs, def, isIdList);
const storedRecent = (def = []) => stored(KEYS.recent, def, isIdList);

function open(id) {
  search.flush();
  state.route = { view: 'calc', id };
  state.recent = [id, ...storedRecent(state.recent).filter((r) => r !== id)].slice(0, RECENT_MAX);
  store.set(KEYS.recent, state.recent);
  render();
}

function openReport() {
  searchBox.value = '';
  state.route = { view: 'report' };
  render();
}

function toggleFav(id) {
  search.flush();
  const favs = storedFavs(state.favs);
  state.favs = favs.includes(id) ? favs.filter((x) => x !== id) : [...favs, id];
  store.set(KEYS.favs, state.favs);
  if (state.route.view !== 'calc') return keepFocus(main, render);
  // On a calculator page only the button and the counts change, so inputs and scroll stay.
  showFav(id);
  drawNav();
}

function showFav(id) {
  const btn = $('favBtn');
  if (!btn || btn.dataset.fav !== id) return;
  const on = state.favs.includes(id);
  btn.classList.toggle('on', on);
  btn.setAttribute('aria-pressed', String(on));
  btn.textContent = favLabel(on);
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

function openFirstResult() {
  search.flush();
  const first = state.route.view === 'search' ? searchCalcs(state.route.q)[0] : undefined;
  if (!first) return;
  open(first.id);
  entered();
}

// ---------------------------------------------------------------- preferences

const showTheme = (t) => { document.documentElement.dataset.theme = t; };
const shownTheme = () => document.documentElement.dataset.theme;

function showHelp(on) {
  document.body.classList.toggle('nohelp', !on);
  $('helpBtn').classList.toggle('on', on);
  $('helpBtn').setAttribute('aria-pressed', String(on));
}
const shownHelp = () => !document.body.classList.contains('nohelp');

function applyTheme(t) {
  showTheme(t);
  store.set(KEYS.theme, t);
}

function applyHelp(on) {
  showHelp(on);
  store.set(KEYS.help, on);
}

// Set while the open calculator is built again from what another window stored: taking away a
// field that holds an edit fires its change event, which must not store the replaced values.
let following = false;

function followInputs(def) {
  following = true;
  try {
    keepFocus(main, () => followStoredInputs(def, main));
  } finally {
    following = false;
  }
}

// What another window stores, this page shows; it writes nothing back.
const FOLLOW = {
  favs: () => { state.favs = storedFavs(); refresh(); },
  recent: () => { state.recent = storedRecent(); if (state.route.view === 'home') refresh(); },
  theme: () => showTheme(stored(KEYS.theme, shownTheme(), isTheme)),
  help: () => showHelp(stored(KEYS.help, shownHelp(), isBool)),
  inputs: (id) => { const def = openDef(); if (def && (id === undefined || id === def.id)) followInputs(def); },
};

// ---------------------------------------------------------------- handlers

const openDef = () => (state.route.view === 'calc' ? calcById(state.route.id) : undefined);

const ACTIONS = {
  themeBtn: () => applyTheme(shownTheme() === 'dark' ? 'light' : 'dark'),
  helpBtn: () => applyHelp(!shownHelp()),
  resetBtn: () => { const def = openDef(); if (def) keepFocus(main, () => resetCalc(def, main)); },
  undoBtn: () => { const def = openDef(); if (def) keepFocus(main, () => undoInputs(def, main)); },
  copyBtn: () => copyResult(),
  printBtn: () => {
    settleCycle();
    window.print();
  },
  reportBtn: () => { openReport(); entered(); },
  menuBtn: () => menu.toggle(),
};

// A case opens on the page it was saved from, drawn again: the focus stays on its button.
const STUDY_NAV = { open: (id) => keepFocus(main, () => open(id)), report: ACTIONS.reportBtn };

function onClick(e) {
  const t = e.target instanceof Element ? e.target : null;
  if (!t) return;
  // A case is saved from the values the page shows: a key not yet shown goes through the cycle first.
  if (t.closest('.studies')) settleCycle();
  // The interface's links lead to "#": what they name is done here, never a navigation.
  if (t.closest('a[href^="#"]')) e.preventDefault();
  if (menu.isOpen() && !$('side').contains(t)) menu.close();
  if (t.closest('.skip')) return focusHeading(main);
  if (studyClick(t, STUDY_NAV) || noticeClick(t)) return;
  const star = t.closest('.star[data-fav]');
  if (star) return toggleFav(star.dataset.fav);
  const link = t.closest('[data-go]');
  if (link) return go(link.dataset.go), entered();
  const card = t.closest('[data-calc]');
  if (card) return open(card.dataset.calc), entered();
  const button = t.closest('button[id]');
  if (button && ACTIONS[button.id]) ACTIONS[button.id]();
}

function onInput(e) {
  if (following) return;
  if (e.target === searchBox) {
    if (e.type === 'input') search.request();
    return;
  }
  if (studyInput(e)) return;
  const def = openDef();
  if (def && e.target.closest?.('.fld')) requestCycle(def);
}

function onKey(e) {
  if (e.target instanceof Element && e.target.closest('.studies')) settleCycle();
  if (studyKey(e)) return;
  if ((e.ctrlKey || e.metaKey) && String(e.key).toLowerCase() === 'k') {
    e.preventDefault();
    if (menu.folded()) menu.open();
    searchBox.focus();
    searchBox.select();
  } else if (e.key === 'Escape') {
    // The box is emptied and home shown with the focus left in the box, or, in the folded
    // menu, on the menu's button.
    if (document.activeElement === searchBox) go('home');
    menu.escape(e.target);
  } else if (e.target === searchBox || state.route.view === 'search') {
    if (e.target === searchBox) search.flush();
    if (state.route.view === 'search') resultKey(e, { box: searchBox, main, openFirst: openFirstResult });
  }
}

// ---------------------------------------------------------------- start

function start() {
  extendPage(pageExtension);
  extendPage(announcer);
  showStoreNotice($('app'));
  watchStore();
  state.favs = storedFavs();
  state.recent = storedRecent();
  const prefersDark = window.matchMedia?.('(prefers-color-scheme: dark)').matches ?? false;
  applyTheme(stored(KEYS.theme, prefersDark ? 'dark' : 'light', isTheme));
  applyHelp(stored(KEYS.help, true, isBool));
  document.addEventListener('click', onClick);
  document.addEventListener('input', onInput);
  document.addEventListener('change', onInput);
  document.addEventListener('keydown', onKey);
  // The engine's own print command, hiding and closing the window show or store the last keys too;
  // hiding and closing also write again what a storage fault left unsaved.
  const keepAll = () => { settleCycle(); store.flush(); };
  window.addEventListener('beforeprint', settleCycle);
  window.addEventListener('pagehide', keepAll);
  document.addEventListener('visibilitychange', keepAll);
  followStorage(FOLLOW);
  render();
  document.documentElement.dataset.ready = '1';
  performance.mark('brevanta-ready');
}

start();
