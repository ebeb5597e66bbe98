// Roads and transport: design traffic (ESAL/CESA), flexible pavement thickness, horizontal and
// vertical curves, and parking lot capacity.
import { C, num, sel, R, OK, f, rad, round, pow, ceilTo, solve, PI, needPositive, countDown, plainOrDash } from '../core/core.js';
import { SV } from '../svg/svg.js';

const { min, max, sin, cos, tan, log10 } = Math;

// ---------------------------------------------------------------- shared tables and helpers

/** Standard normal deviate by reliability level (%). */
const ZR = { 50: 0, 75: -0.674, 80: -0.841, 85: -1.037, 90: -1.282, 95: -1.645, 99: -2.327 };

/** A point as SVG path data writes it: x, a space, y. */
const pt = ([x, y]) => `${x} ${y}`;

/** Parking layout by angle: aisle width (m) and the share of the stall width that adds to the depth. */
const PARK = {
  90: { aisle: 6.0, f: 0 },
  60: { aisle: 5.1, f: 0.5 },
  45: { aisle: 3.8, f: 0.5 },
  0: { aisle: 3.5, f: 0 },
};

// ---------------------------------------------------------------- calculators

C({
  id: 'esal',
  cat: 'jalan',
  name: 'Lalu Lintas Rencana (ESAL / CESA)',
  std: ['Bina Marga MDP 2017', 'AASHTO 93'],
  desc: 'Akumulasi beban sumbu standar ekuivalen selama umur rencana dari LHR, proporsi kendaraan niaga, VDF, distribusi arah & lajur, dan pertumbuhan.',
  inputs: [
    num('lhr', 'LHR total (2 arah)', 'kend/hari', 8000, 'Lalu lintas harian rata-rata tahun pertama umur rencana.', { min: 1 }),
    num('hv', 'Proporsi kendaraan niaga', '%', 25, 'Bus dan truk (kendaraan > 5 ton). Mobil pribadi diabaikan dalam ESAL.', { min: 0, max: 100 }),
    num('vdf', 'VDF rata-rata kendaraan niaga', 'ESA/kend', 3.5,
      'Faktor perusak: truk 2 sumbu ringan ± 0,5–1; truk 2 sumbu berat 3–5; trailer 6–12 (MDP 2017 Tabel 4.4, dengan muatan berlebih).', { min: 0 }),
    num('DD', 'Faktor distribusi arah', '', 0.5, 'Umumnya 0,5 (dua arah seimbang).', { min: 0.3, max: 1 }),
    sel('DL', 'Faktor distribusi lajur', [
      [1, '1 lajur per arah (100%)'],
      [0.8, '2 lajur per arah (80%)'],
      [0.6, '3 lajur per arah (60%)'],
      [0.5, '4 lajur per arah (50%)'],
    ], 1, 'Persentase kendaraan niaga di lajur rencana.'),
    num('i', 'Pertumbuhan lalu lintas', '%/tahun', 4.8, 'MDP 2017: Jawa arteri ± 4,8%, kolektor 3,5%.', { min: 0 }),
    num('n', 'Umur rencana', 'tahun', 20, 'Lentur 20 tahun, kaku 40 tahun (MDP 2017).', { min: 1, step: 1 }),
  ],
  calc(v) {
    const g = v.i / 100;
    const Rg = v.i > 0 ? (pow(1 + g, v.n) - 1) / g : v.n;
    const daily = (v.lhr * v.hv) / 100 * v.vdf * v.DD * v.DL;
    const cesa = daily * 365 * Rg;
    const cls = cesa < 1e6 ? 'Lalu lintas ringan (< 1 juta ESA)'
      : cesa < 1e7 ? 'Sedang'
        : cesa < 3e7 ? 'Berat (AC + CTB/LFA)'
          : 'Sangat berat — pertimbangkan perkerasan kaku';
    return {
      res: [
        R('Kendaraan niaga per hari', (v.lhr * v.hv) / 100, 'kend/hari', false, 0),
        R('ESA harian lajur rencana', daily, 'ESA/hari', false, 0),
        R('Faktor pertumbuhan R', Rg, '', false, 2),
        R('CESA umur rencana', cesa, 'ESA', true, 0),
        R('CESA', cesa / 1e6, 'juta ESA', true, 2),
        R('Struktur menurut MDP', cls),
      ],
      steps: [
        `ESA harian = LHR × %niaga × VDF × DD × DL = ${v.lhr} × ${v.hv}% × ${v.vdf} × ${v.DD} × ${v.DL} = ${f(daily, 0)}`,
        `R = ((1 + i)ⁿ − 1)/i = ${f(Rg, 2)}`,
        `CESA = ESA harian × 365 × R = ${f(cesa, 0)}`,
      ],
    };
  },
  svg(v) {
    return SV.wrap(320, 150,
      SV.r(10, 60, 300, 50, 'steel') +
      SV.l(10, 85, 310, 85, 'dash') +
      SV.r(40, 66, 50, 14, 'hl2') +
      SV.r(170, 64, 90, 18, 'hl') +
      SV.t(215, 77, 'truk', 'sm') +
      SV.r(250, 90, 40, 14, 'hl2') +
      SV.t(160, 130, `${v.lhr} kend/hari, ${v.hv}% niaga`, 'sm'));
  },
});

C({
  id: 'flexible-pavement',
  cat: 'jalan',
  name: 'Tebal Perkerasan Lentur (AASHTO 93)',
  std: ['AASHTO 1993', 'Pt T-01-2002-B'],
  desc: 'Angka struktural SN dari lalu lintas rencana, reliabilitas, dan CBR tanah dasar, lalu tebal lapis permukaan, pondasi atas, dan pondasi bawah.',
  inputs: [
    num('W18', 'Lalu lintas rencana W18 (CESA)', 'juta ESA', 5, 'Dari kalkulator ESAL/CESA.', { min: 0.01 }),
    sel('R', 'Reliabilitas', [
      [80, '80% – jalan lokal'],
      [85, '85% – kolektor'],
      [90, '90% – arteri'],
      [95, '95% – tol / arteri utama'],
    ], 90, 'Peluang perkerasan bertahan selama umur rencana.'),
    num('S0', 'Deviasi standar S0', '', 0.45, 'Perkerasan lentur 0,40–0,50.', { min: 0.3 }),
    num('cbr', 'CBR tanah dasar', '%', 6, 'CBR rendaman rencana. MR = 1.500 × CBR (psi).', { min: 1 }),
    num('dpsi', 'Kehilangan kemampuan layan ΔPSI', '', 1.9, 'P0 4,2 − Pt 2,5 (arteri) → 1,7; jalan lokal Pt 2,0 → 2,2.', { min: 0.5 }),
    num('a1', 'Koefisien lapis aspal a1', '', 0.4, 'AC-WC/BC ± 0,40 (MR 400.000 psi).', { min: 0.1 }),
    num('a2', 'Koefisien pondasi atas a2', '', 0.14, 'Agregat kelas A ± 0,14 (CBR 100%); CTB 0,23.', { min: 0.05 }),
    num('a3', 'Koefisien pondasi bawah a3', '', 0.12, 'Agregat kelas B ± 0,12–0,13 (CBR 60–70%).', { min: 0.05 }),
    num('m', 'Koefisien drainase m2, m3', '', 1, 'Drainase baik dan jenuh 5–25% waktu: 1,0.', { min: 0.4, max: 1.4 }),
    num('D2', 'Tebal pondasi atas (ditetapkan)', 'cm', 20, 'Lapis pondasi agregat kelas A minimum 15–20 cm.', { min: 10 }),
  ],
  calc(v) {
    // traffic, subgrade and serviceability loss go into logarithms; a3·m divides the subbase
    needPositive(this, v, ['W18', 'cbr', 'dpsi', 'a3', 'm']);
    const W = v.W18 * 1e6;
    const MR = 1500 * v.cbr;
    const z = ZR[v.R];
    const g = (SN) => z * v.S0 + 9.36 * log10(SN + 1) - 0.2
      + log10(v.dpsi / 2.7) / (0.4 + 1094 / pow(SN + 1, 5.19))
      + 2.32 * log10(MR) - 8.07 - log10(W);
    // with no root in the range the bisection ends at its upper bound
    const SN = solve(g, 0.1, 15);
    const D1 = v.W18 < 0.5 ? 2.5 : v.W18 < 2 ? 3 : v.W18 < 7 ? 3.5 : 4;
    const D2in = v.D2 / 2.54;
    const rem = SN - v.a1 * D1 - v.a2 * v.m * D2in;
    const D3 = max(rem / (v.a3 * v.m), 0);
    const D1cm = ceilTo(D1 * 2.54, 1);
    const D3cm = ceilTo(D3 * 2.54, 5);
    const SNp = (v.a1 * D1cm) / 2.54 + (v.a2 * v.m * v.D2) / 2.54 + (v.a3 * v.m * D3cm) / 2.54;
    return {
      res: [
        R('Modulus resilien MR', MR, 'psi', false, 0),
        R('ZR', z, '', false, 3),
        R('Angka struktural perlu SN', SN, '', true, 2),
        R('Lapis permukaan aspal D1', D1cm, 'cm', true),
        R('Pondasi atas D2', v.D2, 'cm', true),
        R('Pondasi bawah D3', D3cm, 'cm', true),
        R('SN terpasang', SNp, '', false, 2),
      ],
      checks: [{ label: 'SN terpasang ≥ SN perlu', ...OK(SNp >= SN - 0.005) }],
      notes: ['Manual Desain Perkerasan Bina Marga 2017 menggunakan bagan desain berbasis CESA⁵ — gunakan hasil ini sebagai pembanding.'],
      steps: [
        `MR = 1500 × CBR = ${f(MR, 0)} psi; ZR (${v.R}%) = ${z}`,
        'log W18 = ZR·S0 + 9,36 log(SN+1) − 0,20 + log(ΔPSI/2,7)/(0,40 + 1094/(SN+1)^5,19) + 2,32 log MR − 8,07',
        `Diselesaikan iteratif → SN = ${f(SN, 2)}`,
        `D1 minimum (AASHTO, W18 = ${v.W18} juta) = ${D1} inci = ${D1cm} cm`,
        `D3 = (SN − a1D1 − a2m2D2)/(a3m3) = ${f(D3, 2)} inci → ${plainOrDash(D3cm)} cm`,
      ],
    };
  },
  svg(v, out) {
    const layers = [
      [out.res[3].value, 'steel', 'AC'],
      [v.D2, 'stone', 'Base'],
      [out.res[5].value, 'soilL', 'Subbase'],
    ];
    const tot = layers.reduce((s, [d]) => s + d, 0);
    const s = 150 / max(tot, 1);
    let y = 20;
    let body = '';
    for (const [d, cls, name] of layers) {
      body += SV.r(40, y, 180, d * s, cls) + SV.t(228, y + (d * s) / 2 + 4, `${name} ${d} cm`, 'sm', 'start');
      y += d * s;
    }
    body += SV.r(40, y, 180, 25, 'soil') + SV.t(130, y + 16, `Tanah dasar CBR ${v.cbr}%`, 'sm');
    // the stack fills 150 units once it is 1 cm or more; summed in steps it could miss by a rounding
    return SV.wrap(320, 20 + min(tot, 1) * 150 + 40, body);
  },
});

C({
  id: 'horizontal-curve',
  cat: 'jalan',
  name: 'Tikungan Horizontal & Superelevasi',
  std: ['Bina Marga TPGJAK 1997', 'AASHTO Green Book'],
  desc: 'Jari-jari minimum, superelevasi, elemen tikungan (T, Lc, E), dan panjang lengkung peralihan menurut tiga kriteria.',
  inputs: [
    num('V', 'Kecepatan rencana', 'km/jam', 60, 'Arteri luar kota 60–120; kolektor 40–80; lokal 20–50 km/jam.', { min: 20 }),
    sel('emax', 'Superelevasi maksimum', [[0.08, '8% (perkotaan)'], [0.1, '10% (luar kota)']], 0.1,
      'Bina Marga: 10% luar kota, 8% perkotaan.'),
    num('R', 'Jari-jari rencana', 'm', 200, 'Harus ≥ R minimum.', { min: 10 }),
    num('D', 'Sudut tikungan Δ', '°', 35, 'Sudut antara dua tangen (PI).', { min: 1, max: 179 }),
    num('w', 'Lebar lajur', 'm', 3.5, 'Lebar satu lajur (untuk kriteria landai relatif).', { min: 2.5 }),
  ],
  calc(v) {
    needPositive(this, v, ['R']);
    const { V, R: Rr } = v;
    const low = V < 80;
    const fmax = low ? -0.00065 * V + 0.192 : -0.00125 * V + 0.24;
    // side friction falls with speed; once it cancels the superelevation no radius holds the car,
    // and the formula would turn R minimum negative and pass any radius
    if (!(v.emax + fmax > 0)) throw new Error('Kecepatan rencana terlalu tinggi: e maks + f maks ≤ 0, tidak ada jari-jari yang memenuhi');
    const Rmin = (V * V) / (127 * (v.emax + fmax));
    const r = Rmin / Rr;
    const e = min(v.emax * (2 * r - r * r), v.emax);
    const en = 0.02;
    const C3 = 0.4; // m/s³, rate of change of centripetal acceleration
    const Ls1 = (V * 3) / 3.6;
    const Ls2 = (0.022 * V ** 3) / (Rr * C3) - (2.727 * V * e) / C3;
    const re = V <= 60 ? 0.035 : 0.025;
    const Ls3 = ((e - en) * V) / (3.6 * re);
    const Ls = ceilTo(max(Ls1, Ls2, Ls3, 0), 5);
    const d = rad(v.D);
    const T = Rr * tan(d / 2);
    const Lc = Rr * d;
    const E = Rr * (1 / cos(d / 2) - 1);
    return {
      res: [
        R('f maks', fmax, '', false, 3),
        R('R minimum', Rmin, 'm', false, 1),
        R('Superelevasi e', e * 100, '%', true, 2),
        R('Ls kriteria waktu (3 detik)', Ls1, 'm', false, 1),
        R('Ls kriteria Shortt', Ls2, 'm', false, 1),
        R('Ls kriteria landai relatif', Ls3, 'm', false, 1),
        R('Ls dipakai', Ls, 'm', true),
        R('Tangen T (lingkaran)', T, 'm'),
        R('Panjang busur Lc', Lc, 'm', true),
        R('Jarak luar E', E, 'm'),
      ],
      checks: [
        { label: 'R ≥ R minimum', ...OK(Rr >= Rmin) },
        { label: 'Lc ≥ 2Ls (S-C-S), selain itu gunakan S-S', ...OK(Lc - 2 * Ls >= 0, 'S-C-S', 'pakai Spiral–Spiral / FC') },
      ],
      steps: [
        `fmax = ${low ? '−0,00065V + 0,192' : '−0,00125V + 0,24'} = ${f(fmax, 3)}`,
        `Rmin = V²/(127(e + f)) = ${V}²/(127 × ${f(v.emax + fmax, 3)}) = ${f(Rmin, 1)} m`,
        `e = emax(2Rmin/R − (Rmin/R)²) = ${f(e * 100, 2)}%`,
        `Ls = maks(V·T/3,6; 0,022V³/(RC) − 2,727Ve/C; (e − en)V/(3,6re)) → ${plainOrDash(Ls)} m`,
        `T = R tan(Δ/2) = ${f(T, 2)} m; Lc = R·Δ = ${f(Lc, 2)} m; E = R(sec(Δ/2) − 1) = ${f(E, 2)} m`,
      ],
    };
  },
  svg(v) {
    // drawn at a fixed radius: only the angle (up to 150°) changes the picture
    const cx = 160, cy = 250, r = 150;
    const d = rad(min(v.D, 150));
    const a0 = -PI / 2 - d / 2, a1 = -PI / 2 + d / 2;
    const p0 = [cx + r * cos(a0), cy + r * sin(a0)];
    const p1 = [cx + r * cos(a1), cy + r * sin(a1)];
    const PIy = cy - r / cos(d / 2);
    const c = cos(d / 2), s = sin(d / 2);
    return SV.wrap(320, 260,
      SV.l(p0[0], p0[1], cx, PIy, 'dash') +
      SV.l(p1[0], p1[1], cx, PIy, 'dash') +
      SV.path(`M${pt(p0)} A150 150 0 0 1 ${pt(p1)}`, 'thick') +
      SV.l(cx, cy, p0[0], p0[1]) +
      SV.l(cx, cy, p1[0], p1[1]) +
      SV.t(160, 240, 'O', 'sm') +
      SV.t(cx, PIy - 6, 'PI', 'sm') +
      SV.t(85, 190, `R = ${v.R} m`, 'sm') +
      SV.t(cx, PIy + 20, `Δ = ${v.D}°`, 'dimt') +
      SV.l(p0[0] - 60 * c, p0[1] + 60 * s, p0[0], p0[1], 'thick') +
      SV.l(p1[0] + 60 * c, p1[1] + 60 * s, p1[0], p1[1], 'thick'));
  },
});

C({
  id: 'vertical-curve',
  cat: 'jalan',
  name: 'Lengkung Vertikal & Jarak Pandang',
  std: ['Bina Marga TPGJAK 1997', 'AASHTO Green Book'],
  desc: 'Jarak pandang henti, panjang lengkung vertikal cembung/cekung, nilai K, panjang minimum, dan letak titik tertinggi/terendah.',
  inputs: [
    num('V', 'Kecepatan rencana', 'km/jam', 60, 'Kecepatan rencana jalan.', { min: 20 }),
    num('g1', 'Kelandaian masuk g1', '%', 4, 'Positif = naik, negatif = turun (dari arah stasioning).'),
    num('g2', 'Kelandaian keluar g2', '%', -3, 'Kelandaian setelah PVI.'),
    num('t', 'Waktu reaksi', 'detik', 2.5, 'AASHTO 2,5 detik.', { min: 1 }),
    num('a', 'Perlambatan', 'm/detik²', 3.4, 'AASHTO 3,4 m/s².', { min: 1 }),
    num('sta', 'Stasioning PVI', 'm', 1000, 'Posisi titik potong kelandaian.', { min: 0 }),
    num('el', 'Elevasi PVI', 'm', 50, 'Elevasi titik PVI.'),
  ],
  calc(v) {
    // a car that never decelerates never stops: the sight distance would be infinite
    needPositive(this, v, ['a']);
    const { V, g1, g2 } = v;
    const S = 0.278 * V * v.t + (0.039 * V * V) / v.a;
    const A = Math.abs(g1 - g2);
    const crest = g1 > g2;
    // headlight (sag) or eye-to-object (crest) criterion; the S > L form when the curve is shorter
    const k = crest ? 658 : 120 + 3.5 * S;
    let L = (A * S * S) / k;
    if (S > L) L = 2 * S - k / A;
    L = ceilTo(max(L, 0.6 * V, 0), 5);
    const x = g1 !== g2 ? (g1 * L) / (g1 - g2) : NaN;
    const ePVC = v.el - (g1 / 100) * (L / 2);
    const eX = ePVC + (g1 / 100) * x - ((g1 - g2) / 100 / (2 * L)) * x * x;
    const Ev = (A * L) / 800;
    const onCurve = x >= 0 && x <= L;
    return {
      res: [
        R('Jenis lengkung', crest ? 'Cembung' : 'Cekung', '', true),
        R('Jarak pandang henti S', S, 'm', false, 1),
        R('Perbedaan aljabar A', A, '%', false, 2),
        R('Panjang lengkung L', L, 'm', true),
        R('Nilai K = L/A', L / max(A, 1e-9), 'm/%', false, 1),
        R('Pergeseran vertikal Ev', Ev, 'm', false, 3),
        R('Sta PVC / PVT', `${f(v.sta - L / 2, 1)} / ${f(v.sta + L / 2, 1)}`, 'm'),
        R(crest ? 'Titik tertinggi dari PVC' : 'Titik terendah dari PVC', onCurve ? x : 'di luar lengkung', 'm'),
        R('Elevasi titik tsb.', onCurve ? eX : '–', 'm', false, 3),
      ],
      steps: [
        `S = 0,278·V·t + 0,039V²/a = ${f(S, 1)} m`,
        crest
          ? `Cembung (h1 = 1,08 m, h2 = 0,60 m): L = A·S²/658 (S < L) = ${f(L, 1)} m`
          : `Cekung (lampu): L = A·S²/(120 + 3,5S) = ${f(L, 1)} m`,
        `L min = 0,6V = ${f(0.6 * V, 0)} m`,
        `x ekstrem = g1·L/(g1 − g2) = ${f(x, 2)} m`,
        `Ev = A·L/800 = ${f(Ev, 3)} m`,
      ],
    };
  },
  svg(v, out) {
    const L = out.res[3].value;
    const sc = 220 / max(1.6 * L, 1);
    const x0 = 50, y0 = 100, k = 2.4; // k exaggerates the grades
    const PVC = [x0 + 0.3 * L * sc, y0];
    const PVI = [PVC[0] + (L / 2) * sc, y0 - (v.g1 / 100) * (L / 2) * sc * k];
    const PVT = [PVC[0] + L * sc, PVI[1] - (v.g2 / 100) * (L / 2) * sc * k];
    return SV.wrap(320, 190,
      SV.l(x0, y0 + (v.g1 / 100) * 0.3 * L * sc * k, PVC[0], PVC[1], 'thick') +
      SV.l(PVC[0], PVC[1], PVI[0], PVI[1], 'dash') +
      SV.l(PVI[0], PVI[1], PVT[0], PVT[1], 'dash') +
      SV.path(`M${pt(PVC)} Q ${pt(PVI)} ${pt(PVT)}`, 'thick') +
      SV.l(PVT[0], PVT[1], min(PVT[0] + 50, 310), PVT[1] - (v.g2 / 100) * 50 * k, 'thick') +
      SV.t(PVI[0], PVI[1] - 8, 'PVI', 'sm') +
      SV.t(PVC[0], PVC[1] + 16, 'PVC', 'sm') +
      SV.t(PVT[0], PVT[1] + 16, 'PVT', 'sm') +
      SV.dim(PVC[0], 170, PVT[0], 170, `L = ${L} m`, 12) +
      SV.t(60, 30, `g1 = ${v.g1}%   g2 = ${v.g2}%`, 'sm', 'start'));
  },
});

C({
  id: 'parking',
  cat: 'jalan',
  name: 'Tata Letak & Kapasitas Parkir',
  std: ['Pedoman Dirjen Hubdat 1996'],
  desc: 'Jumlah satuan ruang parkir (SRP) mobil dari ukuran lahan dan sudut parkir, lebar modul, dan luas lahan per mobil.',
  inputs: [
    num('L', 'Panjang lahan', 'm', 60, 'Sisi lahan sejajar deretan petak.', { min: 5 }),
    num('W', 'Lebar lahan', 'm', 40, 'Sisi tegak lurus deretan petak.', { min: 5 }),
    sel('ang', 'Sudut parkir', [
      [90, '90° (tegak lurus) – 2 arah'],
      [60, '60° – 1 arah'],
      [45, '45° – 1 arah'],
      [0, '0° (paralel)'],
    ], 90, '90° paling efisien; 45°–60° lebih mudah bermanuver.'),
    num('sw', 'Lebar petak (SRP)', 'm', 2.5, 'Golongan I (karyawan) 2,3 m; II (umum, mal) 2,5 m; III (RS, disabilitas) 3,0 m.', { min: 2 }),
    num('sl', 'Panjang petak', 'm', 5, 'Umumnya 5,0 m.', { min: 4 }),
    num('lev', 'Jumlah lantai parkir', 'lantai', 1,
      'Untuk gedung parkir bertingkat (dikurangi 10% untuk ram per lantai di atas lantai dasar).', { min: 1, step: 1 }),
  ],
  calc(v) {
    // sizes and floors of zero or less would count negative stalls
    needPositive(this, v, ['L', 'W', 'sw', 'sl', 'lev']);
    const par = v.ang === 0;
    const { aisle, f: share } = PARK[v.ang];
    const a = rad(par ? 90 : v.ang);
    const depth = par ? v.sw : v.sl * sin(a) + v.sw * cos(a) * share;
    const along = par ? 6.0 : v.sw / sin(a);
    const module = 2 * depth + aisle;
    const nMod = countDown(v.W / module);
    // a width that holds the modules exactly leaves nothing over, not a hair below zero
    const rest = max(v.W - nMod * module, 0);
    const c = v.ang === 90 || par ? 0 : v.sl * cos(a);
    // an angled stall longer than the lot leaves no room for a row rather than a negative count
    const perRow = max(countDown((v.L - c) / along), 0);
    const rows = 2 * nMod + (rest >= depth + aisle ? 1 : 0);
    const nG = perRow * rows;
    const n = round(nG + (v.lev - 1) * nG * 0.9);
    return {
      res: [
        R('Kedalaman petak tegak lurus jalur', depth, 'm', false, 2),
        R('Lebar jalur sirkulasi', aisle, 'm'),
        R('Lebar modul (2 baris + jalur)', module, 'm', false, 2),
        R('Petak per baris', perRow, 'petak'),
        R('Jumlah baris', rows, 'baris'),
        R('Kapasitas lantai dasar', nG, 'SRP', true),
        R('Kapasitas total', n, 'SRP', true),
        R('Luas per mobil', (v.L * v.W) / max(nG, 1), 'm²/mobil', false, 1),
      ],
      notes: ['Belum dikurangi akses masuk/keluar, pos jaga, dan ram. Sediakan ≥ 2% petak untuk penyandang disabilitas (lebar 3,6 m).'],
      steps: [
        `Kedalaman petak = ${f(depth, 2)} m; jalur ${aisle} m → modul = 2 × ${f(depth, 2)} + ${aisle} = ${f(module, 2)} m`,
        `Modul = ⌊${v.W} / ${f(module, 2)}⌋ = ${nMod} (sisa ${f(rest, 2)} m → ${rows} baris)`,
        `Petak per baris = ⌊L / ${f(along, 2)}⌋ = ${plainOrDash(perRow)}`,
        `Kapasitas = ${plainOrDash(perRow)} × ${rows} = ${plainOrDash(nG)} SRP`,
      ],
    };
  },
  svg(v, out) {
    const sc = SV.fit(v.L, v.W, 260, 160);
    const w = v.L * sc, h = v.W * sc;
    const x = (320 - w) / 2, y = 15;
    const rows = out.res[4].value, per = out.res[3].value;
    const dd = out.res[0].value * sc, da = out.res[1].value * sc;
    let body = SV.r(x, y, w, h, 'steel');
    let yy = y;
    // past 20 rows and 60 stalls a row the marks cannot be told apart; the caps keep the loops short
    for (let r = 0; r < rows && r < 20; r++) {
      for (let i = 0; i < min(per, 60); i++) body += SV.r(x + (i * w) / per + 1, yy + 1, w / per - 2, dd - 2, 'solid top');
      yy += dd;
      if (r % 2 === 0) yy += da; // rows pair up back to back across each aisle
    }
    body += SV.dim(x, y + h + 14, x + w, y + h + 14, `${v.L} m`, 12);
    return SV.wrap(320, h + 50, body);
  },
});
