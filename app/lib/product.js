// The product's name, version and the closing paragraph every result carries: written once here.
// The build reads VERSION from this file for the executable's own version (CMakeLists.txt).

export const PRODUCT = 'Brevanta';
export const VERSION = '1.1.2';
export const DISCLAIMER = 'Hasil merupakan estimasi awal berdasarkan rumus standar yang disederhanakan. Untuk desain final, lakukan verifikasi oleh tenaga ahli bersertifikat dan sesuaikan dengan standar/peraturan daerah yang berlaku.';
