// FNV-1a, the small non-cryptographic hash the tests derive names and streams with.

export const FNV32_OFFSET = 0x811c9dc5;
const FNV32_PRIME = 0x01000193;

/** One step of the 32-bit hash: `h` after taking in the byte or character code `c`. */
export const fnv32Step = (h, c) => Math.imul(h ^ c, FNV32_PRIME);

/** The 32-bit hash of a text's UTF-16 code units, as an unsigned number. */
export function fnv32(text) {
  let h = FNV32_OFFSET;
  for (let i = 0; i < text.length; i++) h = fnv32Step(h, text.charCodeAt(i));
  return h >>> 0;
}

/** The 64-bit hash of a byte sequence, as a BigInt. */
export function fnv64(bytes) {
  let h = 14695981039346656037n;
  for (const byte of bytes) h = ((h ^ BigInt(byte)) * 1099511628211n) & 0xffffffffffffffffn;
  return h;
}
