// Small figures over samples, and how the table prints them.

const sorted = (xs) => [...xs].sort((a, b) => a - b);

/** The middle value (the mean of the two middle ones for an even count); NaN for no samples. */
export function median(xs) {
  const s = sorted(xs);
  if (!s.length) return NaN;
  return (s[(s.length - 1) >> 1] + s[s.length >> 1]) / 2;
}

/** Nearest-rank percentile: the smallest sample with at least p % of the samples at or below it. */
export function percentile(xs, p) {
  const s = sorted(xs);
  if (!s.length) return NaN;
  return s[Math.max(0, Math.ceil((p / 100) * s.length) - 1)];
}

export const worst = (xs) => (xs.length ? Math.max(...xs) : NaN);

/** The item with the largest `key(item)`. */
export const largest = (items, key) => items.reduce((a, b) => (key(b) > key(a) ? b : a));

export const us = (ms) => `${(ms * 1000).toFixed(1)} µs`;
export const ms = (x) => `${x < 10 ? x.toFixed(2) : x.toFixed(0)} ms`;
export const mb = (bytes) => `${(bytes / 1048576).toFixed(1)} MB`;
export const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
