// Building electrical services: lumen-method lighting, power and current, cable sizing, generator
// sets, rooftop PV arrays, earthing rods, power-factor correction, the utility connection class of a
// house, UPS battery banks and external lightning protection.
import {
  C, num, sel, R, OK, f, sqrt, floor, round, clamp, ceilTo, interp, PI, need, row, countUp, countDown, plainOrDash,
} from '../core/core.js';
import { SV } from '../svg/svg.js';

const { min, max, log, tan, acos } = Math;

// ---------------------------------------------------------------- shared tables and helpers

/** Standard breaker ratings in amperes, ascending. */
const MCB = [2, 4, 6, 10, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630, 800, 1000,
  1250, 1600];

/** The first standard breaker at or above I; beyond the table, the next hundred amperes. */
const nextMCB = (I) => MCB.find((r) => r >= I) ?? ceilTo(I, 100);

/** Copper cables, PVC insulated, in conduit at 30 °C: [cross-section mm², base current-carrying capacity A]. */
const CABLE = [
  [1.5, 17.5], [2.5, 24], [4, 32], [6, 41], [10, 57], [16, 76], [25, 101], [35, 125],
  [50, 151], [70, 192], [95, 232], [120, 269], [150, 300], [185, 341], [240, 400], [300, 458],
];

const phaseOpts = [[1, '1 fasa (220–230 V)'], [3, '3 fasa (380–400 V)']];

/** A verdict that holds only on finite figures: a division by zero must never read as a pass. */
const finite = (...xs) => xs.every(Number.isFinite);

/** A panel feeding a load over two conductors, labelled over the wires. */
function wireSvg(label) {
  return SV.wrap(320, 150,
    SV.r(20, 50, 50, 60, 'void') +
    SV.t(45, 85, 'Panel', 'sm') +
    SV.l(70, 70, 250, 70, 'wire') +
    SV.l(70, 90, 250, 90, 'wire') +
    SV.c(270, 80, 22, 'hl') +
    SV.t(270, 84, 'Beban', 'sm') +
    SV.t(160, 62, label, 'lbl'));
}

// ---------------------------------------------------------------- calculators

/** Utilisation factor of a typical open LED luminaire against the room index. */
const UF_K = [0.6, 0.8, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5];
const UF_V = [0.36, 0.43, 0.49, 0.54, 0.58, 0.63, 0.67, 0.70, 0.73, 0.75];

/**
 * Luminaires are drawn no closer than their own 12-unit circle: past that they merge into a
 * band, and a huge hall would draw without end (each one costs the page its parsing and layout).
 */
const LAMP_PITCH = 12;
const lampsDrawn = (n, room) => min(n, max(1, countDown(room / LAMP_PITCH)));

C({
  id: 'lighting-lumen',
  cat: 'listrik',
  name: 'Metode Lumen (Jumlah Lampu & Lux)',
  std: ['SNI 6197:2020'],
  desc: 'Jumlah armatur dan tata letak baris dari luas ruang, target lux SNI, lumen lampu, indeks ruang, faktor pemanfaatan, dan pemeliharaan.',
  inputs: [
    num('L', 'Panjang ruang', 'm', 8, 'Dimensi dalam ruangan.', { min: 1 }),
    num('W', 'Lebar ruang', 'm', 6, 'Dimensi dalam ruangan.', { min: 1 }),
    num('H', 'Tinggi lampu dari lantai', 'm', 3, 'Tinggi pemasangan armatur (biasanya = tinggi plafon).', { min: 1.5 }),
    num('wp', 'Tinggi bidang kerja', 'm', 0.75, 'Meja kerja 0,75 m; koridor/lantai 0.', { min: 0 }),
    sel('E', 'Target iluminansi', [
      [100, 'Gudang, garasi, koridor rumah (100 lux)'],
      [150, 'Kamar tidur, ruang tamu (150 lux)'],
      [250, 'Dapur, ruang kelas, kamar mandi (250 lux)'],
      [300, 'Ruang makan, toko (300 lux)'],
      [350, 'Kantor umum (350 lux)'],
      [500, 'Ruang gambar, laboratorium (500 lux)'],
      [750, 'Ruang operasi umum, kerja detail (750 lux)'],
    ], 350, 'Tingkat pencahayaan minimum yang direkomendasikan SNI 6197:2020.'),
    num('lm', 'Lumen per armatur', 'lm', 3600,
      'LED panel 36 W ≈ 3.600 lm; LED tube 18 W ≈ 1.800 lm; downlight 12 W ≈ 1.000 lm. Lihat kemasan.', { min: 50 }),
    num('watt', 'Daya per armatur', 'W', 36, 'Untuk menghitung kepadatan daya (W/m²).', { min: 1 }),
    sel('refl', 'Warna plafon/dinding', [[1, 'Terang (putih / krem)'], [0.85, 'Sedang'], [0.7, 'Gelap']], 1,
      'Pantulan permukaan memengaruhi faktor pemanfaatan.'),
    num('MF', 'Faktor pemeliharaan', '', 0.8, 'LED di ruang bersih 0,8; ruang berdebu 0,6–0,7.', { min: 0.3, max: 1 }),
  ],
  calc(v) {
    need(v.L > 0 && v.W > 0, 'panjang dan lebar ruang harus lebih dari 0');
    const A = v.L * v.W;
    const hm = v.H - v.wp;
    const k = A / (hm * (v.L + v.W));
    const UF = interp(k, UF_K, UF_V) * v.refl;
    const N0 = (v.E * A) / (v.lm * UF * v.MF);
    const nx = max(1, round(sqrt((N0 * v.L) / v.W)));
    const ny = max(1, countUp(N0 / nx));
    const N = nx * ny;
    const Eact = (N * v.lm * UF * v.MF) / A;
    return {
      res: [
        R('Luas', A, 'm²'),
        R('Indeks ruang k', k, '', false, 2),
        R('Faktor pemanfaatan UF', UF, '', false, 2),
        R('Jumlah lampu hitung', N0, 'buah', false, 1),
        R('Tata letak', `${plainOrDash(nx)} × ${plainOrDash(ny)} = ${plainOrDash(N)}`, 'buah', true),
        R('Iluminansi tercapai', Eact, 'lux', true, 0),
        R('Jarak antar lampu', `${f(v.L / nx, 2)} × ${f(v.W / ny, 2)}`, 'm'),
        R('Kepadatan daya', (N * v.watt) / A, 'W/m²', false, 1),
      ],
      checks: [
        { label: `E ≥ ${v.E} lux`, ...OK(finite(Eact) && Eact >= 0.98 * v.E) },
        { label: 'Jarak lampu ≤ 1,5 × hm (merata)', ...OK(max(v.L / nx, v.W / ny) <= 1.5 * hm) },
      ],
      notes: ['SNI 6197:2020 juga membatasi kepadatan daya pencahayaan, mis. kantor ≤ 9 W/m², rumah ≤ 6 W/m² (efisiensi energi).'],
      steps: [
        `hm = ${v.H} − ${v.wp} = ${f(hm, 2)} m; k = L·W/(hm(L + W)) = ${f(k, 2)}`,
        `UF dari tabel tipikal armatur LED terbuka = ${f(UF, 2)}`,
        `N = E·A/(Φ·UF·MF) = ${v.E} × ${f(A, 1)} / (${v.lm} × ${f(UF, 2)} × ${v.MF}) = ${f(N0, 2)}`,
        `Susunan ${plainOrDash(nx)} kolom × ${plainOrDash(ny)} baris = ${plainOrDash(N)} lampu → E = ${f(Eact, 0)} lux`,
      ],
    };
  },
  svg(v, out) {
    const [nx, ny] = row(out, 'Tata letak').split(' = ')[0].split(' × ').map(Number);
    const sc = SV.fit(v.L, v.W, 240, 150);
    // a room typed with a negative size is drawn flat rather than with a negative canvas
    const w = max(0, v.L * sc);
    const h = max(0, v.W * sc);
    const x = (320 - w) / 2;
    const y = 20;
    const cols = lampsDrawn(nx, w);
    const rows = lampsDrawn(ny, h);
    let s = SV.r(x, y, w, h, 'solid top');
    for (let i = 0; i < cols; i++) {
      for (let j = 0; j < rows; j++) s += SV.lamp(x + (w * (i + 0.5)) / cols, y + (h * (j + 0.5)) / rows);
    }
    s += SV.dim(x, y + h + 14, x + w, y + h + 14, `${f(v.L)} m`, 12);
    s += SV.dim(x + w + 14, y + h, x + w + 14, y, `${f(v.W)} m`, -10);
    return SV.wrap(320, h + 60, s);
  },
});

C({
  id: 'electrical-current',
  cat: 'listrik',
  name: 'Arus Listrik (Ampere), kW & kVA',
  std: ['PUIL / SNI 0225:2011'],
  desc: 'Konversi daya ke arus atau arus ke daya untuk 1 fasa dan 3 fasa, lengkap dengan kVA, kvar, dan usulan rating MCB.',
  inputs: [
    sel('mode', 'Yang dihitung', [['I', 'Daya (kW) → Arus (A)'], ['P', 'Arus (A) → Daya (kW)']], 'I', 'Pilih arah konversi.'),
    sel('ph', 'Sistem', phaseOpts, 1, 'Rumah tangga umumnya 1 fasa; pabrik/gedung 3 fasa.'),
    num('V', 'Tegangan', 'V', 220, '1 fasa: 220/230 V (fasa–netral). 3 fasa: 380/400 V (fasa–fasa).', { min: 1 }),
    num('P', 'Daya aktif', 'kW', 2.2,
      'Daya rating beban (lihat label/nameplate); pada motor ini daya keluaran poros, arus dihitung dari P/η. 1 HP = 0,746 kW.',
      { min: 0, show: (v) => v.mode === 'I' }),
    num('I', 'Arus', 'A', 10, 'Arus terukur atau rating.', { min: 0, show: (v) => v.mode === 'P' }),
    num('pf', 'Faktor daya cos φ', '', 0.85, 'Lampu LED/pemanas ≈ 0,95–1; motor 0,8–0,85; rata-rata rumah 0,85.',
      { min: 0.1, max: 1 }),
    num('eta', 'Efisiensi beban η', '', 1,
      'Daya rating ÷ daya listrik masukan. Beban non-motor (lampu, pemanas) 1; motor 0,88–0,93 (lihat nameplate).',
      { min: 0.1, max: 1 }),
  ],
  calc(v) {
    const three = v.ph === 3;
    const k = three ? sqrt(3) : 1;
    const kPart = three ? '1,732 × ' : '';
    const toI = v.mode === 'I';
    // P is the load's rating (a motor's shaft output); the supply carries the electrical input P/η
    const Pin = toI ? v.P / v.eta : (k * v.V * v.I * v.pf) / 1000;
    const P = toI ? v.P : Pin * v.eta;
    const I = toI ? (Pin * 1000) / (k * v.V * v.pf) : v.I;
    const S = Pin / v.pf;
    const Q = sqrt(max(S * S - Pin * Pin, 0));
    const mcb = nextMCB(1.25 * I);
    return {
      res: [
        R('Arus', I, 'A', toI),
        R('Daya aktif', P, 'kW', !toI, 3),
        R('Daya semu', S, 'kVA', true, 3),
        R('Daya reaktif', Q, 'kvar', false, 3),
        R('Usulan MCB (≥ 1,25 I)', mcb, 'A', true),
      ],
      steps: [
        three ? 'I = P / (√3 · V · cos φ · η)' : 'I = P / (V · cos φ · η)',
        toI
          ? `I = ${f(P * 1000)} / (${kPart}${v.V} × ${v.pf} × ${v.eta}) = ${f(I, 2)} A`
          : `P = ${kPart}${v.V} × ${v.I} × ${v.pf} × ${v.eta} = ${f(P, 3)} kW`,
        `S = P / (η · cos φ) = ${f(S, 3)} kVA; Q = √(S² − (P/η)²) = ${f(Q, 3)} kvar`,
        `MCB ≥ 1,25 × ${f(I, 2)} = ${f(1.25 * I, 2)} A → ${plainOrDash(mcb)} A`,
      ],
    };
  },
  svg(v, out) {
    return wireSvg(`I = ${f(out.res[0].value, 2)} A`);
  },
});

/** Copper resistivity for voltage drop, Ω·mm²/m. */
const RHO_CU = 0.0225;

C({
  id: 'cable-sizing',
  cat: 'listrik',
  name: 'Ukuran Kabel (KHA & Drop Tegangan)',
  std: ['PUIL 2011 / SNI 0225', 'IEC 60364-5-52'],
  desc: 'Luas penampang kabel tembaga dari arus beban, faktor koreksi suhu dan cara pasang, serta pemeriksaan drop tegangan.',
  inputs: [
    num('I', 'Arus beban', 'A', 32, 'Arus desain beban. Gunakan kalkulator Arus untuk konversi dari kW.', { min: 0.1 }),
    sel('ph', 'Sistem', phaseOpts, 1, '1 fasa: arus mengalir di fasa & netral. 3 fasa seimbang.'),
    num('V', 'Tegangan', 'V', 220, 'Tegangan nominal (fasa–netral untuk 1 fasa, fasa–fasa untuk 3 fasa).', { min: 1 }),
    num('len', 'Panjang kabel (satu arah)', 'm', 40, 'Jarak dari panel ke beban.', { min: 1 }),
    num('pf', 'Faktor daya', '', 0.85, 'cos φ beban.', { min: 0.1, max: 1 }),
    sel('inst', 'Cara pemasangan', [
      [1, 'Dalam pipa/konduit (NYM/NYA)'],
      [1.2, 'Di rak/udara terbuka (NYY/NYM)'],
      [1.1, 'Ditanam langsung di tanah (NYY)'],
    ], 1, 'Pemasangan di udara terbuka memiliki pendinginan lebih baik (KHA lebih besar).'),
    sel('kt', 'Suhu sekitar', [
      [1, '30 °C (k = 1,00)'], [0.94, '35 °C (k = 0,94)'], [0.87, '40 °C (k = 0,87)'], [0.79, '45 °C (k = 0,79)'],
    ], 0.94, 'Faktor koreksi suhu untuk isolasi PVC 70 °C.'),
    sel('kg', 'Jumlah sirkit berkelompok', [
      [1, '1 sirkit (k = 1,00)'], [0.8, '2 sirkit (k = 0,80)'], [0.7, '3 sirkit (k = 0,70)'],
      [0.65, '4 sirkit (k = 0,65)'], [0.57, '6 sirkit (k = 0,57)'],
    ], 1, 'Kabel yang ditarik bersama saling memanaskan.'),
    sel('dv', 'Batas drop tegangan', [[3, '3% (penerangan / sirkit akhir)'], [5, '5% (total dari sumber)']], 3,
      'PUIL: drop tegangan instalasi maksimum 5% dari sumber, sirkit akhir umumnya ≤ 3%.'),
  ],
  calc(v) {
    need(v.I >= 0 && v.len >= 0 && v.pf >= 0, 'arus, panjang kabel dan faktor daya tidak boleh negatif');
    need(v.V > 0, 'tegangan harus lebih dari 0');
    const three = v.ph === 3;
    const In = nextMCB(v.I);
    const k = v.inst * v.kt * v.kg;
    const drop = (A) => ((three ? sqrt(3) : 2) * v.I * v.len * RHO_CU * v.pf) / A;
    const dropPct = (A) => (drop(A) / v.V) * 100;
    const carries = ([, kha]) => kha * k >= In;
    const last = CABLE[CABLE.length - 1];
    const [A, kha] = CABLE.find((c) => carries(c) && dropPct(c[0]) <= v.dv) ?? last;
    const [Akha] = CABLE.find(carries) ?? last;
    const PE = A <= 16 ? A : A <= 35 ? 16 : A / 2;
    const dV = drop(A);
    const dVp = dropPct(A);
    return {
      res: [
        R('Rating MCB (In)', In, 'A'),
        R('Faktor koreksi total', k, '', false, 3),
        R('Ukuran menurut KHA', Akha, 'mm²'),
        R('Ukuran dipakai', A, 'mm²', true),
        R('KHA terkoreksi', kha * k, 'A', false, 1),
        R('Drop tegangan', dV, 'V', false, 2),
        R('Drop tegangan', dVp, '%', true, 2),
        R('Penghantar proteksi (PE)', PE, 'mm²'),
      ],
      checks: [
        { label: 'Ib ≤ In ≤ KHA terkoreksi', ...OK(v.I <= In && In <= kha * k) },
        { label: `Drop tegangan ≤ ${v.dv}%`, ...OK(dVp <= v.dv) },
      ],
      notes: ['KHA tipikal NYM/NYY tembaga; untuk aluminium kalikan KHA ± 0,78. Rumah tangga: 1,5 mm² sirkit lampu (MCB 10 A), 2,5 mm² stop kontak (MCB 16 A), 4 mm² AC/water heater (MCB 20–25 A).'],
      steps: [
        `In = MCB standar ≥ ${v.I} A → ${In} A`,
        `k = ${v.inst} × ${v.kt} × ${v.kg} = ${f(k, 3)}`,
        'KHA dasar tembaga PVC (konduit, 30 °C) → syarat KHA × k ≥ In',
        three ? 'ΔV = √3·I·L·ρ·cos φ / A (ρ = 0,0225 Ω·mm²/m)' : 'ΔV = 2·I·L·ρ·cos φ / A (ρ = 0,0225 Ω·mm²/m)',
        `A = ${A} mm² → ΔV = ${f(dV, 2)} V (${f(dVp, 2)}%)`,
      ],
    };
  },
  svg(v, out) {
    return wireSvg(`${row(out, 'Ukuran dipakai')} mm² — ${v.len} m`);
  },
});

/** Standard generating-set ratings, kVA. */
const GENSET = [10, 15, 20, 30, 40, 50, 60, 80, 100, 125, 150, 200, 250, 300, 350, 400, 500, 630, 750, 800, 1000,
  1250, 1500, 2000, 2500];

C({
  id: 'generator',
  cat: 'listrik',
  name: 'Kapasitas Genset (kVA)',
  std: ['ISO 8528'],
  desc: 'Kapasitas genset dari total beban, faktor kebersamaan, arus start motor terbesar, cadangan, serta derating ketinggian dan suhu.',
  inputs: [
    num('P', 'Total beban terpasang', 'kW', 120, 'Jumlah daya semua beban yang akan dicadangkan genset.', { min: 1 }),
    num('df', 'Faktor kebersamaan', '', 0.8,
      'Rasio beban yang menyala bersamaan: rumah 0,6–0,7; kantor 0,7–0,8; pabrik 0,8–0,9.', { min: 0.1, max: 1 }),
    num('pf', 'Faktor daya', '', 0.8, 'Genset dirating pada cos φ 0,8.', { min: 0.5, max: 1 }),
    num('Pm', 'Motor terbesar', 'kW', 15,
      'Motor terbesar yang start terakhir (pompa, lift, chiller). Isi 0 bila tidak ada.', { min: 0 }),
    sel('st', 'Metode start motor', [
      [6, 'DOL langsung (6× arus)'], [2.5, 'Star–delta (≈ 2,5×)'], [3, 'Soft starter (≈ 3×)'], [1.5, 'VFD / inverter (≈ 1,5×)'],
    ], 2.5, 'Arus start relatif terhadap arus nominal.'),
    num('gr', 'Cadangan pengembangan', '%', 20, 'Ruang beban tambahan di masa depan (10–25%).', { min: 0 }),
    num('alt', 'Ketinggian lokasi', 'm dpl', 50, 'Derating ±4% per 300 m di atas 1.000 m.', { min: 0 }),
    num('T', 'Suhu ruang genset', '°C', 40, 'Derating ±2% per 5 °C di atas 40 °C.', { min: 0 }),
  ],
  calc(v) {
    const run = (v.P * v.df) / v.pf;
    const mot = v.Pm / (0.9 * 0.85);
    const start = (v.P * v.df - v.Pm) / v.pf + mot * v.st;
    const der = max(1 - (max(v.alt - 1000, 0) / 300) * 0.04 - (max(v.T - 40, 0) / 5) * 0.02, 0.5);
    const byLoad = (run * (1 + v.gr / 100)) / 0.8;
    const byStart = start / 2.5;
    const req = max(byLoad, byStart) / der;
    const std = GENSET.find((s) => s >= req);
    const set = std ?? ceilTo(req, 100);
    // beyond the table the current is quoted for the requirement itself
    const amps = ((std ?? req) * 1000) / (sqrt(3) * 400);
    return {
      res: [
        R('kVA beban berjalan', run, 'kVA'),
        R('kVA saat start motor', start, 'kVA'),
        R('Faktor derating', der, '', false, 3),
        R('Kebutuhan kVA', req, 'kVA'),
        R('Genset standar (prime)', set, 'kVA', true),
        R('Arus nominal 400 V', amps, 'A', false, 0),
      ],
      notes: ['Aturan praktis tahap awal. Konfirmasi dengan software produsen untuk analisis dip tegangan (umumnya ≤ 15–20%).'],
      steps: [
        `kVA berjalan = P × DF / pf = ${v.P} × ${v.df} / ${v.pf} = ${f(run, 1)} kVA`,
        `kVA start = beban lain + motor (${v.Pm} kW / (η 0,9 × pf 0,85)) × ${v.st} = ${f(start, 1)} kVA`,
        `Syarat: pembebanan ≤ 80% setelah cadangan ${v.gr}% → ${f(byLoad, 1)} kVA; kVA start ≤ 2,5 × rating → ${f(byStart, 1)} kVA`,
        `Dibagi derating ${f(der, 3)} → ${f(req, 1)} kVA`,
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 160,
      SV.r(60, 50, 140, 70, 'steel') +
      SV.r(200, 60, 40, 50, 'solid') +
      SV.c(95, 85, 20, 'void') +
      SV.t(130, 140, `${plainOrDash(out.res[4].value)} kVA`, 'lbl') +
      SV.l(240, 85, 300, 85, 'wire'));
  },
});

C({
  id: 'solar-pv',
  cat: 'listrik',
  name: 'Array PV Surya (kWp & String)',
  std: ['IEC 62548'],
  desc: 'Ukuran array dari kebutuhan energi harian dan jam matahari puncak, jumlah modul, konfigurasi string terhadap batas inverter, dan luas atap.',
  inputs: [
    num('E', 'Kebutuhan energi harian', 'kWh/hari', 15,
      'Dari tagihan PLN: kWh per bulan ÷ 30. Rumah 1.300 VA rata-rata ±5–8 kWh/hari.', { min: 0.1 }),
    num('psh', 'Jam matahari puncak (PSH)', 'jam/hari', 4.2, 'Indonesia umumnya 3,8–5,0 jam (Jawa Timur ±4,5).', { min: 1 }),
    num('pr', 'Performance ratio', '', 0.78, 'Kerugian suhu, kabel, inverter, kotoran: 0,75–0,82.', { min: 0.4, max: 1 }),
    num('wp', 'Daya modul', 'Wp', 550, 'Modul monokristal umum 400–600 Wp.', { min: 50 }),
    num('voc', 'Voc modul', 'V', 49.6, 'Tegangan rangkaian terbuka (datasheet, STC).', { min: 5 }),
    num('vmp', 'Vmp modul', 'V', 41.6, 'Tegangan daya maksimum (datasheet).', { min: 5 }),
    num('beta', 'Koefisien suhu Voc', '%/°C', -0.27, 'Datasheet: −0,25 s.d. −0,30 %/°C.'),
    num('area', 'Luas per modul', 'm²', 2.58, '550 Wp ≈ 2,28 × 1,13 m = 2,58 m².', { min: 0.3 }),
    num('vmax', 'Tegangan DC maks inverter', 'V', 600, 'Inverter rumah 500–600 V; komersial 1.000–1.100 V.', { min: 50 }),
    num('vmin', 'Tegangan MPPT minimum', 'V', 120, 'Batas bawah rentang MPPT.', { min: 10 }),
  ],
  calc(v) {
    const kWp = v.E / (v.psh * v.pr);
    const N = countUp((kWp * 1000) / v.wp);
    // no module count follows from a demand, sun hours or module power of zero or below
    need(N > 0 && N < Infinity, 'jumlah modul tidak dapat dihitung; kebutuhan energi, PSH, PR dan daya modul harus lebih dari 0');
    const kWpA = (N * v.wp) / 1000;
    const vocCold = v.voc * (1 + (v.beta / 100) * (15 - 25));
    const vmpHot = v.vmp * (1 + (v.beta / 100) * (70 - 25));
    // a voltage of zero or below has no string count: the coefficient or a voltage is out of range
    need(vocCold > 0 && vmpHot > 0 && v.vmin > 0 && v.vmax > 0,
      'tegangan modul pada suhu sel dan batas tegangan inverter harus lebih dari 0; periksa Voc, Vmp, koefisien suhu dan inverter');
    const smax = countDown(v.vmax / vocCold);
    const smin = countUp(v.vmin / vmpHot);
    const per = clamp(N, smin, smax);
    const strings = countUp(N / max(per, 1));
    const ms = countUp(N / strings);
    return {
      res: [
        R('Kapasitas perlu', kWp, 'kWp'),
        R('Jumlah modul', N, 'modul', true),
        R('Kapasitas terpasang', kWpA, 'kWp', true),
        R('Voc dingin (15 °C)', vocCold, 'V', false, 1),
        R('Modul per string (min–maks)', `${plainOrDash(smin)} – ${plainOrDash(smax)}`, 'modul'),
        R('Konfigurasi', `${plainOrDash(strings)} string × ${plainOrDash(ms)} modul`, '', true),
        R('Inverter (DC/AC ≤ 1,2)', kWpA / 1.15, 'kW'),
        R('Luas atap (+20%)', N * v.area * 1.2, 'm²'),
        R('Produksi tahunan', kWpA * v.psh * v.pr * 365, 'kWh/tahun', false, 0),
      ],
      checks: [
        { label: 'Rentang string valid (min ≤ maks)', ...OK(finite(smin, smax) && smin <= smax) },
        { label: 'Tegangan string ≤ batas inverter', ...OK(finite(ms) && ms * vocCold <= v.vmax) },
      ],
      notes: ['Untuk sistem on-grid PLN (Permen ESDM 2/2024), kapasitas PLTS atap mengikuti kuota dan ketentuan terbaru — konfirmasi ke PLN setempat.'],
      steps: [
        `kWp = E / (PSH × PR) = ${v.E} / (${v.psh} × ${v.pr}) = ${f(kWp, 2)} kWp`,
        `N = ⌈${f(kWp * 1000, 0)} / ${v.wp}⌉ = ${N} modul`,
        `Voc pada 15 °C = ${v.voc} × (1 + ${v.beta}% × (15 − 25)) = ${f(vocCold, 1)} V → maks ${plainOrDash(smax)} modul/string`,
        `Vmp pada sel 70 °C = ${f(vmpHot, 1)} V → min ${plainOrDash(smin)} modul/string`,
      ],
    };
  },
  svg(v, out) {
    const n = min(row(out, 'Jumlah modul'), 24);
    const cols = min(n, 8);
    const rows = countUp(n / cols);
    let s = SV.p([[30, 170], [290, 170], [250, 70], [70, 70]], 'solid top');
    for (let i = 0; i < n; i++) {
      const c = i % cols;
      const y = 80 + (floor(i / cols) * 80) / rows;
      const x0 = 70 - (y - 70) * 0.4 + 10; // the roof's slanted left edge
      const wid = 180 + (y - 70) * 0.8 - 20; // the roof's width at that height
      s += SV.r(x0 + (c * wid) / cols, y, wid / cols - 3, 80 / rows - 4, 'glass');
    }
    s += SV.sun(280, 30);
    s += SV.t(160, 195, `${row(out, 'Kapasitas terpasang')} kWp`, 'lbl');
    return SV.wrap(320, 210, s);
  },
});

/** Group factor of n rods in a line or ring, spaced at least one rod length apart. */
const groupF = (n) => (n <= 1 ? 1 : interp(n, [2, 3, 4, 8, 12, 16, 20, 24], [1.16, 1.29, 1.36, 1.68, 1.80, 1.92, 2.00, 2.16]));

/** Most rods the count goes to: beyond this a deeper rod or a grid is the answer. */
const RODS_MAX = 60;

C({
  id: 'earthing',
  cat: 'listrik',
  name: 'Tahanan Pembumian (Elektroda Batang)',
  std: ['PUIL 2011', 'IEEE 80 (Dwight)'],
  desc: 'Tahanan pembumian satu batang elektroda (rumus Dwight), tahanan kelompok, dan jumlah batang untuk mencapai target.',
  inputs: [
    sel('rho', 'Jenis tanah (resistivitas ρ)', [
      [30, 'Tanah liat basah / rawa (30 Ω·m)'],
      [100, 'Tanah liat / ladang (100 Ω·m)'],
      [200, 'Pasir basah (200 Ω·m)'],
      [500, 'Kerikil basah / tanah berbatu (500 Ω·m)'],
      [1000, 'Pasir & kerikil kering (1000 Ω·m)'],
    ], 100, 'Lebih akurat bila diukur dengan metode Wenner.'),
    num('L', 'Panjang batang', 'm', 3, 'Batang pembumian umum 1,5–6 m (dapat disambung).', { min: 0.3 }),
    num('d', 'Diameter batang', 'mm', 16, 'Batang tembaga/copper bonded 5/8″ (16 mm) atau 3/4″ (19 mm).', { min: 5 }),
    num('target', 'Target tahanan', 'Ω', 5,
      'PUIL: instalasi umum ≤ 5 Ω; proteksi petir ≤ 5–10 Ω; peralatan elektronik/data ≤ 1–3 Ω.', { min: 0.1 }),
  ],
  calc(v) {
    const a = v.d / 2000;
    const R1 = (v.rho / (2 * PI * v.L)) * (log((4 * v.L) / a) - 1);
    // Dwight's formula holds for a rod much longer than its radius; outside that it turns negative
    need(R1 > 0, 'rumus Dwight tidak berlaku: panjang dan diameter batang harus lebih dari 0 dan batang jauh lebih panjang dari jari-jarinya');
    let n = 1;
    while ((R1 * groupF(n)) / n > v.target && n < RODS_MAX) n++;
    const F = groupF(n);
    const Rg = (R1 * F) / n;
    return {
      res: [
        R('Tahanan 1 batang', R1, 'Ω', true, 2),
        R('Batang diperlukan', n, 'batang', true),
        R('Tahanan kelompok', Rg, 'Ω', false, 2),
        R('Efisiensi kelompok', 100 / F, '%', false, 0),
        R('Jarak antar batang minimum', v.L, 'm'),
      ],
      checks: [{ label: `R ≤ ${v.target} Ω`, ...OK(Rg <= v.target) }],
      notes: ['Bila jumlah batang terlalu banyak, pertimbangkan batang lebih dalam, bentonit/ground enhancing material, atau pembumian grid.'],
      steps: [
        `Dwight: R = ρ/(2πL) × [ln(4L/a) − 1] = ${v.rho}/(2π × ${v.L}) × [ln(4 × ${v.L}/${a}) − 1] = ${f(R1, 2)} Ω`,
        'Kelompok n batang berjarak ≥ L (garis/segi): R = R₁ × F / n',
        `n = ${n} → F = ${f(F, 2)} → R = ${f(Rg, 2)} Ω`,
      ],
    };
  },
  svg(v, out) {
    const n = row(out, 'Batang diperlukan');
    const drawn = min(n, 6);
    let s = SV.r(10, 50, 300, 150, 'soil') + SV.l(10, 50, 310, 50, 'thick');
    s += SV.l(40, 46, 40 + (drawn - 1) * 50, 46, 'wire');
    for (let i = 0; i < drawn; i++) s += SV.r(38 + i * 50, 46, 5, 130, 'steel');
    s += SV.dim(20, 176, 20, 46, `L = ${v.L} m`, -10);
    s += SV.t(170, 30, `${n} batang, R = ${f(row(out, 'Tahanan kelompok'), 2)} Ω`, 'lbl');
    return SV.wrap(320, 210, s);
  },
});

C({
  id: 'pf-correction',
  cat: 'listrik',
  name: 'Perbaikan Faktor Daya (Kapasitor Bank)',
  std: ['PUIL 2011', 'IEC 60831'],
  desc: 'Kapasitas kapasitor bank (kvar) untuk menaikkan cos φ, penurunan arus, dan ukuran step kapasitor.',
  inputs: [
    num('P', 'Daya aktif beban', 'kW', 200, 'Beban rata-rata/puncak dari pengukuran.', { min: 1 }),
    num('pf1', 'cos φ awal', '', 0.75, 'Dari meter atau tagihan (denda kvarh PLN bila cos φ < 0,85).', { min: 0.3, max: 0.99 }),
    num('pf2', 'cos φ target', '', 0.95, 'Target umum 0,92–0,98 (jangan > 0,99 agar tidak leading).', { min: 0.5, max: 1 }),
    num('V', 'Tegangan', 'V', 400, 'Tegangan fasa–fasa 3 fasa.', { min: 100 }),
    sel('step', 'Ukuran step kapasitor', [
      [5, '5 kvar'], [10, '10 kvar'], [15, '15 kvar'], [25, '25 kvar'], [50, '50 kvar'],
    ], 25, 'Kapasitor bank otomatis dibagi beberapa step (regulator 6–12 step).'),
  ],
  calc(v) {
    const t1 = tan(acos(v.pf1));
    const t2 = tan(acos(v.pf2));
    const Qc = v.P * (t1 - t2);
    const I1 = (v.P * 1000) / (sqrt(3) * v.V * v.pf1);
    const I2 = (v.P * 1000) / (sqrt(3) * v.V * v.pf2);
    const n = countUp(Qc / v.step);
    return {
      res: [
        R('Kebutuhan kapasitor Qc', Qc, 'kvar', true, 1),
        R('Jumlah step', n, `× ${v.step} kvar`, true),
        R('Terpasang', n * v.step, 'kvar'),
        R('kVA sebelum', v.P / v.pf1, 'kVA'),
        R('kVA sesudah', v.P / v.pf2, 'kVA'),
        R('Arus sebelum', I1, 'A', false, 0),
        R('Arus sesudah', I2, 'A', false, 0),
        R('Penurunan arus', (1 - I2 / I1) * 100, '%', false, 1),
      ],
      steps: [
        `Qc = P × (tan φ₁ − tan φ₂) = ${v.P} × (${f(t1, 3)} − ${f(t2, 3)}) = ${f(Qc, 1)} kvar`,
        `I = P / (√3·V·cos φ): ${f(I1, 0)} A → ${f(I2, 0)} A`,
      ],
    };
  },
  svg(v) {
    const y1 = 170 - 100 * tan(acos(v.pf1));
    const y2 = 170 - 100 * tan(acos(v.pf2));
    return SV.wrap(320, 190,
      SV.arrow(50, 170, 250, 170, 'diag') +
      SV.arrow(50, 170, 250, y1, 'diag2') +
      SV.arrow(50, 170, 250, y2, 'diag') +
      SV.l(250, y1, 250, y2, 'load') +
      SV.t(150, 186, 'P (kW)', 'sm') +
      SV.t(256, 170 - 60 * tan(acos(v.pf1)), 'Qc', 'lblLoad', 'start') +
      SV.t(110, 140, 'φ₁', 'sm') +
      SV.t(140, 162, 'φ₂', 'sm'));
  },
});

/** Household connection classes: [VA, limiter]; a limiter above 35 is three times a three-phase breaker. */
const PLN = [
  [900, 4], [1300, 6], [2200, 10], [3500, 16], [4400, 20], [5500, 25], [7700, 35],
  [11000, 48], [13200, 60], [16500, 75], [23000, 105], [33000, 150],
];

C({
  id: 'pln-house',
  cat: 'listrik',
  name: 'Daya Listrik PLN Rumah (VA)',
  std: ['PUIL 2011', 'Tarif PLN'],
  desc: 'Total daya terpasang peralatan rumah, faktor kebersamaan, golongan daya PLN yang sesuai, dan estimasi pemakaian kWh bulanan.',
  inputs: [
    num('lamp', 'Lampu (total watt)', 'W', 200, 'Jumlah watt semua lampu (LED 10–18 W per titik).', { min: 0 }),
    num('ac', 'Jumlah AC', 'unit', 2, '½ PK ±400 W, 1 PK ±800 W, 1½ PK ±1.200 W (inverter lebih hemat).', { min: 0, step: 1 }),
    num('acw', 'Daya per AC', 'W', 800, 'Lihat label unit outdoor.', { min: 0 }),
    num('fridge', 'Kulkas', 'W', 150, 'Kulkas 2 pintu ±100–200 W.', { min: 0 }),
    num('wh', 'Water heater listrik', 'W', 350, '350–1.500 W. Isi 0 bila memakai gas/solar.', { min: 0 }),
    num('pump', 'Pompa air', 'W', 250, 'Pompa sumur dangkal 125–300 W, jet pump 300–750 W.', { min: 0 }),
    num('cook', 'Rice cooker, setrika, microwave', 'W', 1200, 'Peralatan dapur & setrika yang bisa menyala bersamaan.', { min: 0 }),
    num('other', 'Lain-lain (TV, PC, mesin cuci)', 'W', 600, 'TV 100 W, PC 200–400 W, mesin cuci 300–500 W.', { min: 0 }),
    num('df', 'Faktor kebersamaan', '', 0.7, 'Tidak semua alat menyala bersamaan: 0,6–0,8.', { min: 0.2, max: 1 }),
    num('hrs', 'Rata-rata jam nyala per hari', 'jam', 6, 'Untuk estimasi kWh bulanan (rata-rata seluruh beban).', { min: 0 }),
  ],
  calc(v) {
    const sumW = v.lamp + v.ac * v.acw + v.fridge + v.wh + v.pump + v.cook + v.other;
    const VA = sumW / 0.85;
    const need = VA * v.df * 1.2;
    const [cls, lim] = PLN.find(([va]) => va >= need) ?? PLN[PLN.length - 1];
    return {
      res: [
        R('Total daya terpasang', sumW, 'W', false, 0),
        R('Daya semu (cos φ 0,85)', VA, 'VA', false, 0),
        R('Kebutuhan (DF + cadangan 20%)', need, 'VA', false, 0),
        R('Golongan daya PLN', cls, 'VA', true),
        R('Pembatas MCB', lim > 35 ? `${lim / 3} A 3 fasa` : `${lim} A`, '', true),
        R('Estimasi energi', (sumW * v.df * v.hrs * 30) / 1000, 'kWh/bulan', false, 0),
      ],
      notes: ['Daya ≥ 11.000 VA umumnya disalurkan 3 fasa. Lonjakan start AC/pompa bisa menjatuhkan MCB bila daya terlalu pas.'],
      steps: [
        `ΣW = ${f(sumW, 0)} W; VA = W / 0,85 = ${f(VA, 0)} VA`,
        `Kebutuhan = VA × DF × 1,2 = ${f(need, 0)} VA → golongan ${cls} VA`,
        'kWh/bulan ≈ ΣW × DF × jam × 30 / 1000',
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 150,
      SV.r(40, 40, 80, 70, 'void') +
      SV.t(80, 70, 'kWh', 'sm') +
      SV.t(80, 90, 'meter', 'sm') +
      SV.l(120, 75, 200, 75, 'wire') +
      SV.p([[200, 110], [250, 60], [300, 110]], 'solid top') +
      SV.r(212, 110, 76, 30, 'solid') +
      SV.t(160, 135, `${row(out, 'Golongan daya PLN')} VA`, 'lbl'));
  },
});

C({
  id: 'ups-battery',
  cat: 'listrik',
  name: 'UPS & Kapasitas Baterai',
  std: ['IEEE 485 (pendekatan)'],
  desc: 'Rating UPS/inverter dan kapasitas bank baterai (Ah) dari beban dan lama cadangan, untuk aki VRLA atau LiFePO4.',
  inputs: [
    num('W', 'Beban', 'W', 1500, 'Total daya beban kritis (server, lampu darurat, CCTV, router).', { min: 1 }),
    num('h', 'Lama cadangan', 'jam', 2, 'Durasi beban harus disuplai baterai.', { min: 0.05 }),
    sel('V', 'Tegangan sistem baterai', [[12, '12 V'], [24, '24 V'], [48, '48 V'], [96, '96 V'], [192, '192 V']], 48,
      'Beban > 1,5 kW disarankan 48 V agar arus kecil.'),
    sel('chem', 'Jenis baterai', [
      [0.5, 'VRLA / aki kering (DoD 50%)'], [0.8, 'Lead-carbon / tubular (DoD 80%)'], [0.9, 'LiFePO4 (DoD 90%)'],
    ], 0.5, 'Depth of discharge yang aman agar umur baterai panjang.'),
    num('eff', 'Efisiensi inverter', '', 0.9, '0,85–0,95.', { min: 0.5, max: 1 }),
    num('cell', 'Kapasitas per unit baterai', 'Ah', 100, 'Ukuran baterai yang akan dibeli (12 V/100 Ah, 48 V/100 Ah, dst.).', { min: 1 }),
    num('cellV', 'Tegangan per unit baterai', 'V', 12, 'Tegangan nominal per unit (12 V aki, 51,2 V pack LiFePO4).', { min: 1 }),
  ],
  calc(v) {
    const ups = ceilTo((v.W / 0.8) * 1.25, 100);
    const Wh = (v.W * v.h) / v.eff;
    const Ah = (Wh / (v.V * v.chem)) * 1.1;
    const ser = countUp(v.V / v.cellV);
    const par = countUp(Ah / v.cell);
    return {
      res: [
        R('Rating UPS/inverter', ups, 'VA', true),
        R('Energi dari baterai', Wh, 'Wh', false, 0),
        R('Kapasitas bank perlu', Ah, 'Ah', true, 0),
        R('Susunan', `${plainOrDash(ser)} seri × ${plainOrDash(par)} paralel`),
        R('Jumlah unit baterai', ser * par, 'unit', true),
        R('Arus DC', v.W / (v.V * v.eff), 'A', false, 1),
      ],
      steps: [
        `UPS = W / pf 0,8 × 1,25 cadangan = ${f((v.W / 0.8) * 1.25, 0)} VA`,
        `Wh = ${v.W} × ${v.h} / ${v.eff} = ${f(Wh, 0)} Wh`,
        `Ah = Wh / (V × DoD) × 1,1 (penuaan) = ${f(Ah, 0)} Ah`,
        `Seri = ${v.V}/${v.cellV} = ${plainOrDash(ser)}; paralel = ⌈${f(Ah, 0)}/${v.cell}⌉ = ${plainOrDash(par)}`,
      ],
    };
  },
  svg(v, out) {
    const arrangement = row(out, 'Susunan');
    const [ser, par] = arrangement.split(' seri × ').map((s) => parseFloat(s));
    let s = '';
    for (let p = 0; p < min(par, 4); p++) {
      for (let i = 0; i < min(ser, 8); i++) s += SV.r(30 + i * 34, 30 + p * 34, 28, 26, 'steel');
    }
    s += SV.t(160, 180, arrangement, 'lbl');
    return SV.wrap(320, 190, s);
  },
});

/** Protection level → rolling-sphere radius, mesh size and down-conductor spacing, all in metres. */
const LPL = { I: [20, 5, 10], II: [30, 10, 10], III: [45, 15, 15], IV: [60, 20, 20] };

C({
  id: 'lightning',
  cat: 'listrik',
  name: 'Proteksi Petir Eksternal',
  std: ['SNI 03-7015-2014', 'IEC 62305'],
  desc: 'Luas ekuivalen penangkapan, frekuensi sambaran per tahun, jumlah konduktor turun, dan panjang konduktor jala (mesh) atap.',
  inputs: [
    num('L', 'Panjang bangunan', 'm', 40, 'Dimensi denah.', { min: 1 }),
    num('W', 'Lebar bangunan', 'm', 20, 'Dimensi denah.', { min: 1 }),
    num('H', 'Tinggi bangunan', 'm', 15, 'Tinggi sampai titik tertinggi atap.', { min: 1 }),
    num('Td', 'Hari guruh per tahun', 'hari', 150,
      'Indonesia termasuk tertinggi di dunia: 100–250 hari/tahun (Bogor > 300). Data BMKG.', { min: 1 }),
    sel('lvl', 'Tingkat proteksi (LPL)', [
      ['I', 'Tingkat I – RS, bahan mudah meledak'],
      ['II', 'Tingkat II – gedung publik, data center'],
      ['III', 'Tingkat III – kantor, rumah, sekolah'],
      ['IV', 'Tingkat IV – gudang, bangunan sederhana'],
    ], 'III', 'Semakin tinggi tingkat, semakin rapat mesh dan konduktor turun.'),
    sel('Cd', 'Lokasi relatif', [
      [0.5, 'Dikelilingi objek lebih tinggi (0,5)'],
      [1, 'Terisolasi di antara objek setara (1)'],
      [2, 'Terisolasi di puncak bukit (2)'],
    ], 1, 'Faktor lokasi Cd (IEC 62305-2).'),
  ],
  calc(v) {
    const [r, m, s] = LPL[v.lvl];
    const Ad = v.L * v.W + 6 * v.H * (v.L + v.W) + PI * (3 * v.H) ** 2;
    const Ng = 0.1 * v.Td;
    const Nd = Ng * Ad * v.Cd * 1e-6;
    const per = 2 * (v.L + v.W);
    const down = max(2, countUp(per / s));
    const mesh = v.L * (countUp(v.W / m) + 1) + v.W * (countUp(v.L / m) + 1);
    return {
      res: [
        R('Kerapatan sambaran Ng', Ng, 'sambaran/km²/thn', false, 1),
        R('Luas ekuivalen Ad', Ad, 'm²', false, 0),
        R('Sambaran langsung Nd', Nd, 'kali/tahun', true, 3),
        R('Satu sambaran setiap', 1 / Nd, 'tahun', false, 1),
        R('Radius bola bergulir', r, 'm'),
        R('Ukuran mesh', `${m} × ${m}`, 'm'),
        R('Konduktor turun', down, 'buah', true),
        R('Panjang konduktor mesh atap', mesh, 'm', true),
        R('Panjang konduktor turun', down * v.H, 'm'),
      ],
      notes: ['Tahanan pembumian sistem proteksi petir ≤ 10 Ω (disarankan ≤ 5 Ω). Gunakan juga SPD pada panel listrik untuk proteksi internal.'],
      steps: [
        `Ng ≈ 0,1 × Td = ${f(Ng, 1)} sambaran/km²/tahun`,
        `Ad = L·W + 6H(L + W) + 9πH² = ${f(Ad, 0)} m²`,
        `Nd = Ng × Ad × Cd × 10⁻⁶ = ${f(Nd, 3)} kali/tahun`,
        `Konduktor turun = keliling / ${s} m = ${f(per / s, 1)} → ${plainOrDash(down)} (min 2)`,
      ],
    };
  },
  svg(v, out) {
    const r = row(out, 'Radius bola bergulir');
    const sc = SV.fit(v.L, v.H + 20, 200, 140);
    const Lp = v.L * sc;
    const Hp = v.H * sc;
    const x = 160 - Lp / 2;
    const y = 190 - Hp;
    const rs = r * sc;
    return SV.wrap(320, 210,
      SV.r(x, y, Lp, Hp, 'void') +
      SV.ground(20, 300, 190) +
      SV.c(x - 0.6 * rs, y - 0.2 * rs, rs, 'dash') +
      SV.l(x, y, x, 190, 'wire') +
      SV.l(x + Lp, y, x + Lp, 190, 'wire') +
      SV.l(x, y - 3, x + Lp, y - 3, 'wire') +
      SV.path(`M${x + 0.7 * Lp} 5 L${x + 0.6 * Lp} 30 L${x + 0.72 * Lp} 30 L${x + 0.62 * Lp} 55`, 'load') +
      SV.t(160, 205, `bola r = ${r} m`, 'sm'));
  },
});
