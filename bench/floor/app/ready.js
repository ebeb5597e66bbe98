// The engine's floor: the window with a page that has nothing to load, run or lay out but one
// line of text, marked ready as the application's own page marks itself.
document.documentElement.dataset.ready = '1';
performance.mark('brevanta-ready');
