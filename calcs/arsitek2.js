// Architecture practice and permit catalogue: the building permit levy, classification and
// documents, the architect's fee, the shadow on a neighbour, biopore holes, window openings and
// the housing site plan. The shadow calculator takes its solar operations from ARS.
import {
  C, num, sel, R, OK, f, rp, ceil, floor, sqrt, clamp, need, countUp, countDown, cosD, tanD, plainOrDash,
} from '../core/core.js';
import { SV } from '../svg/svg.js';
import { ARS } from './arsitek.js';

const CAT = 'arsitek';

// ---------------------------------------------------------------- building permit levy

// Storey-count coefficient of the levy, for 1 to 60 storeys above ground.
const KL = [
  1, 1.09, 1.12, 1.135, 1.162, 1.197, 1.236, 1.265, 1.299, 1.333,
  1.364, 1.393, 1.42, 1.445, 1.468, 1.489, 1.508, 1.525, 1.541, 1.556,
  1.57, 1.584, 1.597, 1.61, 1.622, 1.634, 1.645, 1.656, 1.666, 1.676,
  1.686, 1.696, 1.704, 1.713, 1.722, 1.73, 1.738, 1.746, 1.754, 1.761,
  1.769, 1.775, 1.782, 1.789, 1.795, 1.801, 1.807, 1.813, 1.818, 1.823,
  1.828, 1.833, 1.837, 1.841, 1.845, 1.849, 1.853, 1.856, 1.859, 1.862,
];

/** Storey coefficient; a part storey counts as the next whole one, beyond 60 it grows by 0.003. */
function kLantai(n) {
  if (n <= 0) return 0;
  if (n <= 60) return KL[ceil(n) - 1];
  return 1.862 + 0.003 * (n - 60);
}

/** Basement coefficient for n basement levels. */
function kBasement(n) {
  if (n <= 0) return 0;
  if (n === 1) return 1.197;
  if (n === 2) return 1.299;
  if (n === 3) return 1.393;
  return 1.393 + 0.1 * (n - 3);
}

C({
  id: 'retribusi-pbg',
  cat: CAT,
  name: 'Retribusi PBG (Persetujuan Bangunan Gedung)',
  std: ['PP 16/2021', 'Perda Retribusi PBG'],
  tags: 'perizinan izin imb pbg simbg retribusi',
  desc: 'Estimasi retribusi PBG: luas total lantai × indeks lokalitas × SHST × indeks terintegrasi × indeks bangunan terbangun, ditambah retribusi prasarana (pagar, jalan, dll.).',
  inputs: [
    num('LL', 'Luas total lantai di atas tanah', 'm²', 150, 'Jumlah luas semua lantai bangunan (diukur dari sisi luar dinding), sesuai gambar rencana yang diajukan di SIMBG.', { min: 1 }),
    num('nL', 'Jumlah lantai di atas tanah', 'lantai', 2, 'Dipakai untuk koefisien ketinggian (1 lantai = 1,000; 2 = 1,090; 3 = 1,120; …).', { min: 1, step: 1 }),
    num('LB', 'Luas total basement', 'm²', 0, 'Isi 0 bila tidak ada basement.', { min: 0 }),
    num('nB', 'Jumlah lapis basement', 'lapis', 0, '1 lapis = 1,197; 2 = 1,299; 3 = 1,393.', { min: 0, step: 1 }),
    sel(
      'fn',
      'Fungsi bangunan (indeks fungsi If)',
      [
        ['0.15', 'Hunian — rumah sederhana < 100 m² & < 2 lantai (0,15)'],
        ['0.17', 'Hunian — lainnya (0,17)'],
        ['0.5', 'Usaha — UMKM / prototipe (0,5)'],
        ['0.7', 'Usaha — toko, kantor, hotel, gudang (0,7)'],
        ['0.3', 'Sosial budaya — sekolah, RS, gedung pertemuan (0,3)'],
        ['0', 'Keagamaan (0 — tidak dipungut)'],
        ['0.6', 'Campuran < 500 m² & < 2 lantai (0,6)'],
        ['0.8', 'Campuran lainnya (0,8)'],
        ['1', 'Fungsi khusus (1,0)'],
      ],
      '0.17',
      'Nilai indeks fungsi mengikuti tabel Perda retribusi PBG kabupaten/kota masing-masing (umumnya mengacu PP 16/2021).',
    ),
    sel('kom', 'Kompleksitas', [[1, 'Sederhana (1)'], [2, 'Tidak sederhana (2)']], 1, 'Sederhana: teknologi & struktur sederhana (umumnya rumah tinggal 1–2 lantai). Tidak sederhana: bangunan bertingkat/berteknologi lebih kompleks.'),
    sel('per', 'Permanensi', [[2, 'Permanen (2)'], [1, 'Non-permanen / sementara (1)']], 2, 'Bangunan beton/bata permanen = 2.'),
    sel('Fm', 'Faktor kepemilikan', [[1, 'Perorangan / badan usaha (1)'], [0, 'Negara (0)']], 1, 'Bangunan milik negara tidak dipungut retribusi.'),
    // Two pairs share a value (0.225, 0.325): each pair computes alike.
    sel(
      'Ibg',
      'Jenis pekerjaan (indeks Ibg)',
      [
        [1, 'Bangunan baru (1,000)'],
        [0.225, 'Rehabilitasi / renovasi rusak sedang (0,225)'],
        [0.325, 'Rehabilitasi / renovasi rusak berat (0,325)'],
        [0.325, 'Pelestarian pratama (0,325)'],
        [0.225, 'Pelestarian madya (0,225)'],
        [0.15, 'Pelestarian utama (0,150)'],
      ],
      1,
      'Indeks bangunan gedung terbangun.',
    ),
    num('SHST', 'Standar Harga Satuan Tertinggi (SHST)', 'Rp/m²', 4100000, 'Ditetapkan kepala daerah tiap tahun (lihat Perbup/Perwal SHST). Contoh: Rp4.100.000/m² (berbeda tiap daerah).', { min: 0 }),
    num('Ilo', 'Indeks lokalitas Ilo', '%', 0.5, 'Ditetapkan Perda, paling tinggi 0,5% dari SHST.', { min: 0, max: 0.5 }),
    num('pV', 'Volume prasarana (opsional)', 'm / m² / unit', 0, 'Mis. panjang pagar 40 m. Isi 0 bila tidak ada.', { min: 0 }),
    num('pH', 'Harga satuan retribusi prasarana', 'Rp per satuan', 1100, 'Dari tabel Perda, contoh: pagar Rp1.100/m, jalan/perkerasan Rp500/m².', { min: 0 }),
  ],
  calc(v) {
    const If = Number(v.fn);
    const kL = kLantai(v.nL);
    const kB = kBasement(v.nB);
    // Area-weighted mean of the storey and basement coefficients.
    const Kt = (v.LL * kL + v.LB * kB) / Math.max(v.LL + v.LB, 1e-9);
    const sum = 0.3 * v.kom + 0.2 * v.per + 0.5 * Kt;
    const It = If * sum * v.Fm;
    const LLt = v.LL + v.LB;
    const R1 = LLt * (v.Ilo / 100) * v.SHST * It * v.Ibg;
    const Ipr = v.Ibg;
    const R2 = v.pV * Ipr * v.pH;
    return {
      res: [
        R('Luas total lantai LLt', LLt, 'm²'),
        R('Koefisien ketinggian', Kt, '', false, 3),
        R('Σ(bobot × indeks parameter)', sum, '', false, 3),
        R('Indeks terintegrasi It', It, '', false, 4),
        R('Retribusi bangunan gedung', rp(R1), '', true),
        R('Retribusi prasarana', rp(R2)),
        R('TOTAL RETRIBUSI PBG', rp(R1 + R2), '', true),
        R('Rata-rata per m²', rp((R1 + R2) / LLt), '/m²'),
      ],
      notes: [
        'Perhitungan mengacu pada rumus PP 16/2021 dan contoh perhitungan dalam Perda retribusi PBG (mis. rumah 36 m², 1 lantai, SHST Rp4,1 juta, Ilo 0,5%, It 0,18 → Rp132.840).',
        'Indeks fungsi, Ilo, SHST, dan harga prasarana berbeda di tiap kabupaten/kota. Nilai final ditetapkan dalam SKRD dari SIMBG.',
      ],
      steps: [
        `Koef. ketinggian = (LL × ${f(kL, 3)} + LB × ${f(kB, 3)}) / (LL + LB) = ${f(Kt, 3)}`,
        `Σ = 0,3 × kompleksitas ${v.kom} + 0,2 × permanensi ${v.per} + 0,5 × ketinggian ${f(Kt, 3)} = ${f(sum, 3)}`,
        `It = If × Σ × Fm = ${If} × ${f(sum, 3)} × ${v.Fm} = ${f(It, 4)}`,
        `Retribusi = LLt × (Ilo × SHST) × It × Ibg = ${f(LLt)} × (${v.Ilo}% × ${rp(v.SHST)}) × ${f(It, 4)} × ${v.Ibg} = ${rp(R1)}`,
        `Prasarana = V × I × HSpbg = ${f(v.pV)} × ${f(Ipr, 3)} × ${rp(v.pH)} = ${rp(R2)}`,
      ],
    };
  },
  svg(v, out) {
    // A part storey is drawn as a whole one, as the levy counts it, so the storeys fill the 120 units.
    const n = clamp(ceil(v.nL), 1, 8);
    const h = 120 / n;
    let s = '';
    for (let i = 0; i < n; i++) s += SV.r(100, 30 + i * h, 120, h, 'solid top');
    for (let i = 0; i < clamp(v.nB, 0, 3); i++) s += SV.r(100, 150 + 16 * i, 120, 16, 'void');
    s +=
      SV.ground(40, 280, 150) +
      SV.r(232, 40, 70, 46, 'hl') +
      SV.t(267, 60, 'SKRD', 'lbl') +
      SV.t(267, 78, 'retribusi', 'sm') +
      SV.t(160, 210, out.res[6].value, 'lbl');
    return SV.wrap(320, 215, s);
  },
  theory:
    '<p><code>Retribusi = LLt × (Ilo × SHST) × It × Ibg</code>, dengan <code>It = If × Σ(bp × Ip) × Fm</code>. Bobot parameter: kompleksitas 0,3; permanensi 0,2; ketinggian 0,5. Indeks ketinggian memakai koefisien jumlah lantai/basement.</p>' +
    '<p>Retribusi prasarana: <code>V × I × HSpbg</code>.</p>',
});

// ---------------------------------------------------------------- classification and documents

const NO_YES = [[0, 'Tidak'], [1, 'Ya']];

/** The technical documents usually asked for in the permit system, in filing order. */
function permitDocuments(v, simple, amdal) {
  const docs = ['KKPR / KRK (informasi tata ruang: KDB, KLB, KDH, GSB)', 'Data tanah & identitas pemohon', 'Gambar arsitektur: situasi, denah, tampak, potongan, detail'];
  if (!simple || v.nL > 1) docs.push('Gambar & perhitungan struktur' + (v.nL > 2 || v.nB > 0 ? ' (disertai data penyelidikan tanah)' : ''));
  docs.push('Gambar utilitas: air bersih, air kotor, drainase, listrik' + (simple ? '' : ', proteksi kebakaran, tata udara'));
  if (!simple) docs.push('Spesifikasi teknis & RAB, laporan perencanaan arsitektur/struktur/MEP bertanda tangan tenaga ahli bersertifikat');
  if (v.pub === 1) docs.push('Rencana fasilitas aksesibilitas (ram, toilet difabel, parkir difabel)');
  if (v.nB > 0) docs.push('Kajian dewatering / air tanah & keselamatan galian basement');
  docs.push(amdal ? 'Dokumen lingkungan: kemungkinan AMDAL (indikasi lahan ≥ 5 ha atau bangunan ≥ 10.000 m²)' : 'Dokumen lingkungan: SPPL atau UKL-UPL sesuai daftar Pemda');
  if (v.cb === 1) docs.push('Rekomendasi Tim Ahli Cagar Budaya');
  if (v.fn !== 'rt' && v.A >= 2000) docs.push('Kemungkinan Andalalin (cek bangkitan lalu lintas, PP 30/2021)');
  return docs;
}

C({
  id: 'klasifikasi-pbg',
  cat: CAT,
  name: 'Klasifikasi Bangunan & Kelengkapan PBG/SLF',
  std: ['PP 16/2021', 'UU 6/2017 Arsitek'],
  tags: 'perizinan izin pbg slf simbg tpa tpt dokumen',
  desc: 'Klasifikasi ketinggian dan kompleksitas bangunan, penilai dokumen (TPT/TPA), masa berlaku SLF, serta daftar dokumen rencana teknis yang umumnya diminta di SIMBG.',
  inputs: [
    sel(
      'fn',
      'Fungsi bangunan',
      [
        ['rt', 'Hunian — rumah tinggal tunggal / deret'],
        ['hn', 'Hunian — rumah susun / asrama / apartemen'],
        ['us', 'Usaha'],
        ['sb', 'Sosial budaya'],
        ['ag', 'Keagamaan'],
        ['ks', 'Fungsi khusus (instalasi strategis, pertahanan)'],
        ['cp', 'Campuran'],
      ],
      'rt',
      'Fungsi utama sesuai rencana pemanfaatan.',
    ),
    num('A', 'Luas total lantai', 'm²', 180, 'Jumlah luas seluruh lantai.', { min: 1 }),
    num('nL', 'Jumlah lantai di atas tanah', 'lantai', 2, 'Termasuk lantai mezanin bila luasnya signifikan.', { min: 1, step: 1 }),
    num('nB', 'Jumlah lapis basement', 'lapis', 0, 'Basement menambah persyaratan struktur & kajian air tanah.', { min: 0, step: 1 }),
    num('lahan', 'Luas lahan', 'm²', 200, 'Luas persil.', { min: 1 }),
    sel('cb', 'Berada di kawasan cagar budaya / bangunan dilestarikan?', NO_YES, 0, 'Memerlukan rekomendasi Tim Ahli Cagar Budaya.'),
    sel('pub', 'Bangunan untuk kepentingan umum (dikunjungi publik)?', NO_YES, 0, 'Bangunan umum wajib memenuhi aksesibilitas (Permen PUPR 14/2017).'),
  ],
  calc(v) {
    const house = v.fn === 'rt';
    const height = v.nL <= 4 ? 'Rendah (≤ 4 lantai)' : v.nL <= 8 ? 'Sedang (5–8 lantai)' : 'Tinggi (> 8 lantai)';
    const simple = house && v.nL <= 2 && v.nB === 0 && v.A <= 500 && v.cb !== 1;
    const complexity = v.fn === 'ks' ? 'Khusus' : simple ? 'Sederhana' : 'Tidak sederhana';
    const amdal = v.lahan >= 50000 || v.A >= 10000;
    const docs = permitDocuments(v, simple, amdal);
    return {
      res: [
        R('Klasifikasi ketinggian', height, '', true),
        R('Klasifikasi kompleksitas (indikatif)', complexity, '', true),
        R('Penilai dokumen', simple ? 'TPT (Tim Penilai Teknis) Dinas' : 'TPA (Tim Profesi Ahli)'),
        R('Masa berlaku SLF', house ? '20 tahun' : '5 tahun', '', true),
        R('Desain', house && v.nL <= 2 ? 'Bisa memakai desain prototipe dari Kementerian PUPR di SIMBG' : 'Wajib dokumen rencana teknis dari perencana'),
        R('KDB rencana tapak', (v.A / v.nL / v.lahan) * 100, '% (estimasi)', false, 1),
        R('KLB rencana', v.A / v.lahan, '', false, 2),
      ],
      notes: [
        'Hasil bersifat panduan awal. Persyaratan pasti mengikuti SIMBG dan Perda kabupaten/kota (cek juga KKPR).',
        'SLF wajib dimohonkan setelah bangunan selesai dan sebelum dimanfaatkan. Untuk bangunan selain rumah tinggal, SLF diperpanjang tiap 5 tahun dengan pemeriksaan keandalan bangunan.',
      ],
      steps: docs.map((d, i) => `Dokumen ${i + 1}: ${d}`),
    };
  },
  svg(v, out) {
    const review = out.res[2].value.startsWith('TPA') ? 'Sidang TPA' : 'Nilai TPT';
    const boxes = ['KKPR/KRK', 'Desain', 'SIMBG', review, 'Bayar SKRD', 'PBG terbit', 'Konstruksi', 'SLF'];
    let s = '';
    boxes.forEach((label, i) => {
      const x = 18 + (i % 4) * 76;
      const y = 25 + floor(i / 4) * 80;
      s += SV.r(x, y, 66, 40, i === 5 || i === 7 ? 'hl' : 'hl2', 'rx="6"') + SV.t(x + 33, y + 24, label, 'sm');
      if (i % 4 < 3 && i < 7) s += SV.arrow(x + 66, y + 20, x + 76, y + 20, 'diag');
    });
    s += SV.path('M300 65 Q 310 85 300 105 L 18 105 Q 8 105 8 115', 'dash') + SV.t(160, 168, 'alur perizinan bangunan gedung', 'sm');
    return SV.wrap(320, 175, s);
  },
});

// ---------------------------------------------------------------- architect's fee

/** Stages of the architect's work: name, share of the full fee (%), short name for the drawing. */
const STAGES = [
  ['Konsep rancangan', 10, 'Konsep'],
  ['Pra-rancangan', 20, 'Pra'],
  ['Pengembangan rancangan', 25, 'Pengemb.'],
  ['Gambar kerja / dokumen lelang', 25, 'Gbr kerja'],
  ['Pelelangan', 5, 'Lelang'],
  ['Pengawasan berkala', 15, 'Pengawasan'],
];
/** How many of the stages, from the first, each scope covers. */
const SCOPE_STAGES = { full: 6, design: 4, pbg: 3 };

C({
  id: 'fee-arsitek',
  cat: CAT,
  name: 'Imbalan Jasa Arsitek & Termin Pembayaran',
  std: ['Pedoman Hubungan Kerja IAI', 'Permen PUPR 22/2018'],
  tags: 'fee honor arsitek kontrak termin',
  desc: 'Imbalan jasa perancangan dari nilai biaya konstruksi dan persentase imbalan, dirinci per tahap pekerjaan arsitek (konsep sampai pengawasan berkala), plus PPN.',
  inputs: [
    num('A', 'Luas bangunan', 'm²', 250, 'Luas total lantai yang dirancang.', { min: 1 }),
    num('u', 'Biaya konstruksi per m²', 'Rp/m²', 6000000, 'Perkiraan biaya bangun (lihat kalkulator Biaya Bangun per m²).', { min: 0 }),
    num('pct', 'Persentase imbalan jasa', '%', 6, 'Persentase menurun seiring naiknya nilai proyek dan naik untuk bangunan kompleks (RS, hotel, interior penuh). Isi sesuai tabel IAI daerah / kesepakatan.', { min: 0 }),
    sel(
      'scope',
      'Lingkup layanan',
      [
        ['full', 'Penuh (konsep → pengawasan berkala)'],
        ['design', 'Perancangan saja (tanpa lelang & pengawasan)'],
        ['pbg', 'Sampai dokumen PBG (konsep → pengembangan)'],
      ],
      'full',
      'Tahapan IAI: konsep 10%, pra-rancangan 20%, pengembangan rancangan 25%, gambar kerja 25%, pelelangan 5%, pengawasan berkala 15%.',
    ),
    num('ppn', 'PPN', '%', 11, 'Isi 0 bila tidak dikenakan.', { min: 0 }),
  ],
  calc(v) {
    const nb = v.A * v.u;
    const fee = (nb * v.pct) / 100;
    const stages = STAGES.slice(0, SCOPE_STAGES[v.scope]);
    const share = stages.reduce((s, [, p]) => s + p, 0);
    const base = (fee * share) / 100;
    return {
      res: [
        R('Nilai biaya konstruksi', rp(nb)),
        R('Imbalan jasa penuh (100%)', rp(fee)),
        R('Porsi lingkup dipilih', share, '%'),
        R('Imbalan sesuai lingkup', rp(base), '', true),
        R('PPN', rp((base * v.ppn) / 100)),
        R('Total tagihan', rp(base * (1 + v.ppn / 100)), '', true),
        R('Imbalan per m²', rp(base / v.A), '/m²'),
      ],
      notes: ['Biaya perjalanan, cetak, perizinan, dan penyelidikan tanah biasanya di luar imbalan jasa (penggantian langsung) — cantumkan dalam kontrak.'],
      steps: [
        `Nilai konstruksi = ${f(v.A)} m² × ${rp(v.u)} = ${rp(nb)}`,
        `Imbalan penuh = ${v.pct}% × ${rp(nb)} = ${rp(fee)}`,
        ...stages.map(([name, p]) => `Termin ${name} (${p}%): ${rp((fee * p) / 100)}`),
      ],
    };
  },
  svg(v) {
    const inScope = SCOPE_STAGES[v.scope];
    let s = '';
    let x = 15;
    STAGES.forEach(([, p, short], i) => {
      const w = p * 2.9;
      s +=
        SV.r(x, 50, w, 40, i < inScope ? 'hl2' : 'void') +
        SV.t(x + w / 2, 75, `${p}%`, 'sm') +
        SV.t(x + w / 2, i % 2 === 0 ? 108 : 125, short, 'sm');
      x += w;
    });
    return SV.wrap(320, 140, s);
  },
});

// ---------------------------------------------------------------- shadow on the neighbour

/** Direction the shadow points to: opposite the sun, degrees from north. */
const shadowDir = (az) => (((az + 180) % 360) + 360) % 360;
// The sun counts as up only above half a degree: lower, shadows run out of any plot.
const SUN_UP = 0.5;

/** Shadow-side locations with December and 9.00 as their defaults, on copies of the shared fields. */
function shadowInputs() {
  const loc = ARS.locInputs();
  loc.find((i) => i.id === 'month').def = 12;
  loc.find((i) => i.id === 'hour').def = 9;
  return loc;
}

C({
  id: 'building-shadow',
  cat: CAT,
  name: 'Bayangan Bangunan terhadap Tetangga',
  std: ['NOAA / Duffie-Beckman'],
  tags: 'matahari shadow tetangga',
  desc: 'Panjang dan arah bayangan bangunan pada tanggal dan jam tertentu, serta apakah bayangan mencapai bangunan/lahan tetangga pada jarak tertentu.',
  inputs: [
    ...shadowInputs(),
    num('H', 'Tinggi bangunan', 'm', 12, 'Tinggi dari muka tanah ke puncak (atap/parapet).', { min: 1 }),
    num('D', 'Jarak ke tetangga', 'm', 6, 'Jarak horizontal dari dinding bangunan ke bangunan/lahan yang ditinjau.', { min: 0 }),
    sel('dir', 'Arah tetangga dari bangunan', [[0, 'Utara'], [90, 'Timur'], [180, 'Selatan'], [270, 'Barat']], 270, 'Bayangan pagi jatuh ke barat, sore ke timur.'),
  ],
  sunAt(v, hour) {
    return ARS.sunPos(v.lat, v.lon, v.tz, v.month, v.day, hour);
  },
  calc(v) {
    const s = this.sunAt(v, v.hour);
    const up = s.alt > SUN_UP;
    const L = v.H / tanD(s.alt);
    const sdir = shadowDir(s.az);
    const comp = up ? L * cosD(sdir - v.dir) : 0;
    // Quarter hours from 6.00 to 18.00: the first and the last in which the shadow reaches.
    let first;
    let last;
    for (let q = 0; q <= 48; q++) {
      const h = 6 + q / 4;
      const p = this.sunAt(v, h);
      if (p.alt <= SUN_UP) continue;
      if ((v.H / tanD(p.alt)) * cosD(shadowDir(p.az) - v.dir) >= v.D) {
        if (first === undefined) first = h;
        last = h;
      }
    }
    return {
      res: [
        R('Altitude matahari', s.alt, '°', false, 1),
        R('Arah bayangan (azimut)', up ? sdir : '–', '°', false, 0),
        R('Panjang bayangan', up ? L : 'malam', up ? 'm' : '', true, 1),
        R('Proyeksi ke arah tetangga', comp, 'm', false, 1),
        R('Bayangan menutupi tetangga pada jam ini?', up && comp >= v.D ? 'YA' : 'TIDAK', '', true),
        R('Rentang jam tetangga terbayangi', first === undefined ? 'tidak terbayangi' : `${ARS.hhmm(first)} – ${ARS.hhmm(last)}`),
      ],
      notes: ['Desember & Juni adalah kondisi ekstrem lintasan matahari; cek keduanya. Bayangan panjang di pagi/sore wajar — perhatikan rentang jam 09.00–15.00.'],
      steps: [
        `α = ${f(s.alt, 1)}°, Az = ${f(s.az, 1)}° → arah bayangan = Az + 180° = ${f(sdir, 0)}°`,
        `L = H / tan α = ${v.H} / tan ${f(s.alt, 1)}° = ${up ? f(L, 2) : '–'} m`,
        `Proyeksi ke arah ${v.dir}° = L × cos(${f(sdir, 0)}° − ${v.dir}°) = ${f(comp, 2)} m`,
      ],
    };
  },
  svg(v, out) {
    const s = this.sunAt(v, v.hour);
    const len = out.res[2].value;
    const Lr = typeof len === 'number' ? len : 0;
    const sc = 120 / Math.max(v.H, Lr, v.D + 5, 1);
    const Hp = v.H * sc;
    const c = cosD(shadowDir(s.az) - v.dir);
    const Lp = Math.min(Lr * sc * Math.abs(c), 260);
    let d = SV.ground(10, 310, 170) + SV.r(40, 170 - Hp, 30, Hp, 'solid top');
    d += SV.r(70 + v.D * sc, 140, 40, 30, 'void') + SV.t(90 + v.D * sc, 134, 'tetangga', 'sm');
    if (c >= 0 && Lp > 0) d += SV.p([[70, 170], [70 + Lp, 170], [70, 170 - Hp]], 'bad');
    if (s.alt > 0) d += SV.sun(20, 20, 8);
    d += SV.dim(70, 188, 70 + v.D * sc, 188, `D = ${v.D} m`, 12) + SV.dim(28, 170, 28, 170 - Hp, `${v.H} m`, -8);
    return SV.wrap(320, 210, d);
  },
});

// ---------------------------------------------------------------- biopore holes

C({
  id: 'biopori',
  cat: CAT,
  name: 'Lubang Resapan Biopori & Ruang Hijau',
  std: ['Brata (IPB)', 'Permen LH 12/2009'],
  tags: 'resapan kdh air hujan peresapan',
  desc: 'Jumlah lubang resapan biopori dari luas bidang kedap dan intensitas hujan, dibandingkan kebutuhan ruang hijau (KDH) persil.',
  inputs: [
    num('lahan', 'Luas lahan', 'm²', 200, 'Luas persil.', { min: 1 }),
    num('A', 'Luas bidang kedap (atap + perkerasan)', 'm²', 150, 'Bidang yang tidak meresapkan air.', { min: 0 }),
    num('I', 'Intensitas hujan rencana', 'mm/jam', 50, 'Hujan lebat 50 mm/jam (Brata: rancangan umum).', { min: 1 }),
    num('q', 'Laju resapan per lubang', 'liter/jam', 180, 'Lubang Ø10 cm, dalam 100 cm: ±3 L/menit = 180 L/jam (tanah lempung berpasir).', { min: 10 }),
    num('kdh', 'KDH minimum', '%', 20, 'Dari KKPR/KRK daerah.', { min: 0, max: 100 }),
    num('green', 'Luas ruang hijau rencana', 'm²', 40, 'Area tanah terbuka tanpa perkerasan.', { min: 0 }),
  ],
  calc(v) {
    // A hole that soaks up nothing would need endless holes.
    need(v.q > 0, 'Laju resapan per lubang harus lebih dari 0.');
    // 1 mm of rain on 1 m² is 1 litre.
    const runoff = v.I * v.A;
    const n = countUp(runoff / v.q);
    const rth = (v.lahan * v.kdh) / 100;
    const sp = sqrt(v.green / n);
    return {
      res: [
        R('Volume hujan per jam', runoff, 'liter/jam', false, 0),
        R('Jumlah lubang biopori', n, 'lubang', true),
        R('Jarak antar lubang (di area hijau)', v.green > 0 ? sp : '–', 'm', false, 2),
        R('RTH minimum (KDH)', rth, 'm²'),
        R('Kompos per tahun (±3 L/lubang/2 mgg)', n * 3 * 26, 'liter', false, 0),
      ],
      checks: [
        { label: `Ruang hijau ≥ KDH (${f(rth, 0)} m²)`, ...OK(v.green >= rth) },
        // No sealed area means no holes to space out.
        { label: 'Jarak lubang ≥ 0,5 m', ...OK(v.green <= 0 || sp >= 0.5, 'OK', 'tambah area / pakai sumur resapan') },
      ],
      notes: ['Biopori melengkapi, bukan mengganti, sumur resapan yang diwajibkan sebagian Perda (lihat kalkulator Sumur Resapan).'],
      steps: [
        `N = I × A / q = ${v.I} × ${v.A} / ${v.q} = ${f(runoff / v.q, 1)} → ${plainOrDash(n)} lubang`,
        `RTH min = ${v.lahan} × ${v.kdh}% = ${f(rth, 1)} m²`,
      ],
    };
  },
  svg(v, out) {
    const n = out.res[1].value;
    let s = SV.r(20, 70, 280, 100, 'soil') + SV.l(20, 70, 300, 70, 'thick');
    for (let i = 0; i < Math.min(n, 10); i++) s += SV.r(35 + 27 * i, 70, 8, 80, 'stone');
    s += SV.t(160, 55, `${plainOrDash(n)} lubang Ø10 cm × 100 cm`, 'lbl');
    return SV.wrap(320, 185, s);
  },
});

// ---------------------------------------------------------------- window openings

C({
  id: 'window-opening',
  cat: CAT,
  name: 'Bukaan Minimum per Ruang (Jendela & Ventilasi)',
  std: ['SNI 03-2396-2001', 'SNI 03-6572-2001'],
  tags: 'jendela ventilasi bukaan kusen',
  desc: 'Luas kaca minimum untuk pencahayaan alami, luas ventilasi minimum, jumlah unit jendela, dan cek kedalaman ruang terhadap tinggi jendela.',
  inputs: [
    num('L', 'Panjang ruang (kedalaman dari jendela)', 'm', 4, 'Jarak dari dinding berjendela ke dinding belakang.', { min: 1 }),
    num('W', 'Lebar ruang', 'm', 3.5, 'Lebar sejajar dinding berjendela.', { min: 1 }),
    sel('fn', 'Fungsi ruang', [[0.1, 'Ruang tidur / keluarga (kaca ≥ 10%)'], [0.15, 'Ruang kerja / kelas (kaca ≥ 15%)'], [0.2, 'Studio / ruang gambar (kaca ≥ 20%)']], 0.1, 'Persentase luas kaca terhadap luas lantai yang umum dipakai.'),
    num('vent', 'Ventilasi minimum', '% luas lantai', 5, 'SNI 03-6572: bukaan ventilasi permanen + yang dapat dibuka ≥ 5% luas lantai.', { min: 0 }),
    num('ww', 'Lebar satu unit jendela', 'm', 0.8, 'Ukuran kusen jendela standar.', { min: 0.3 }),
    num('wh', 'Tinggi kaca jendela', 'm', 1.4, 'Tinggi bidang kaca.', { min: 0.3 }),
    num('head', 'Tinggi ambang atas jendela dari lantai', 'm', 2.2, 'Batas atas kusen.', { min: 1 }),
    num('eff', 'Rasio kaca bersih terhadap kusen', '%', 80, 'Kusen aluminium ±85%; kayu ±75%.', { min: 30, max: 100 }),
  ],
  calc(v) {
    const A = v.L * v.W;
    const Ag = A * v.fn;
    const Av = (A * v.vent) / 100;
    const unit = (v.ww * v.wh * v.eff) / 100;
    // A window without glass would need endless units.
    need(unit > 0, 'Luas kaca per unit jendela harus lebih dari 0.');
    const n = countUp(Ag / unit);
    return {
      res: [
        R('Luas lantai', A, 'm²'),
        R('Luas kaca minimum', Ag, 'm²', true),
        R('Luas ventilasi minimum', Av, 'm²', true),
        R('Jumlah unit jendela', n, 'unit', true),
        R('Lebar total jendela', n * v.ww, 'm'),
        R('Kedalaman efektif cahaya (2,5 × ambang atas)', 2.5 * v.head, 'm', false, 2),
      ],
      checks: [
        { label: 'Lebar jendela muat di dinding', ...OK(Number.isFinite(n * v.ww) && n * v.ww <= v.W - 0.3) },
        { label: 'Kedalaman ruang ≤ 2,5 × tinggi ambang atas', ...OK(v.L <= 2.5 * v.head) },
      ],
      steps: [
        `Kaca min = ${f(A, 2)} × ${v.fn * 100}% = ${f(Ag, 2)} m²`,
        `Per unit = ${v.ww} × ${v.wh} × ${v.eff}% = ${f(unit, 3)} m² → ${plainOrDash(n)} unit`,
        `Ventilasi = ${v.vent}% × ${f(A, 2)} = ${f(Av, 2)} m² (bisa berupa jendela yang dibuka + roster/jalusi)`,
      ],
    };
  },
  svg(v, out) {
    // 200 units across for the room width, 50 per metre upwards.
    const n = out.res[3].value;
    const k = Math.min(n, 6);
    const sc = 200 / v.W;
    const wwp = v.ww * sc;
    const whp = v.wh * 50;
    // A 3-unit gap between windows, narrowed for windows drawn under 6 units wide (very wide rooms).
    const gw = Math.max(wwp - 3, wwp / 2);
    let s = SV.r(60, 30, 200, 130, 'brick');
    for (let i = 0; i < k; i++) s += SV.r(60 + (200 - k * wwp) / 2 + i * wwp, 160 - v.head * 50, gw, whp, 'glass');
    s += SV.t(160, 180, `${plainOrDash(n)} unit jendela ${v.ww} × ${v.wh} m`, 'sm');
    return SV.wrap(320, 190, s);
  },
});

// ---------------------------------------------------------------- housing site plan

C({
  id: 'site-plan-perumahan',
  cat: CAT,
  name: 'Site Plan Perumahan (Jumlah Kavling)',
  std: ['PP 12/2021', 'Perda PSU'],
  tags: 'perumahan kavling psu fasum fasos developer',
  desc: 'Jumlah kavling dari luas lahan, proporsi prasarana-sarana-utilitas (PSU), dan ukuran kavling, termasuk kepadatan unit per hektare.',
  inputs: [
    num('A', 'Luas lahan', 'm²', 20000, 'Luas bruto lahan perumahan.', { min: 100 }),
    num('psu', 'Proporsi PSU (jalan, RTH, fasum, fasos)', '%', 40, 'Banyak Perda mensyaratkan PSU ≥ 30–40% dari luas lahan.', { min: 0, max: 90 }),
    num('rth', 'RTH publik (bagian dari PSU)', '% lahan', 10, 'Umumnya minimal 10% dari luas lahan.', { min: 0 }),
    num('jal', 'Jaringan jalan (bagian dari PSU)', '% lahan', 22, 'Jalan lingkungan tipikal 18–25% lahan.', { min: 0 }),
    num('kav', 'Luas kavling rata-rata', 'm²', 98, 'Mis. 7 × 14 m = 98 m².', { min: 20 }),
    num('kom', 'Porsi lahan efektif untuk ruko/komersial', '%', 10, 'Dari lahan efektif.', { min: 0, max: 100 }),
  ],
  calc(v) {
    // A plot of no size would give endless plots.
    need(v.kav > 0, 'Luas kavling rata-rata harus lebih dari 0.');
    const eff = v.A * (1 - v.psu / 100);
    const res = eff * (1 - v.kom / 100);
    const n = countDown(res / v.kav);
    const other = v.psu - v.rth - v.jal;
    return {
      res: [
        R('Lahan efektif (kavling)', eff, 'm²', false, 0),
        R('Lahan kavling hunian', res, 'm²', false, 0),
        R('Jumlah kavling hunian', n, 'unit', true),
        R('Kepadatan', n / (v.A / 10000), 'unit/ha', true, 1),
        R('Luas RTH', (v.A * v.rth) / 100, 'm²', false, 0),
        R('Luas jalan', (v.A * v.jal) / 100, 'm²', false, 0),
        R('Fasum/fasos & utilitas lain', (v.A * other) / 100, 'm²', false, 0),
        R('Lahan komersial', (eff * v.kom) / 100, 'm²', false, 0),
      ],
      checks: [
        { label: 'RTH + jalan ≤ PSU', ...OK(other >= 0) },
        { label: 'PSU ≥ 30%', ...OK(v.psu >= 30, 'OK', 'cek Perda') },
      ],
      notes: ['Ketentuan hunian berimbang (rumah mewah : menengah : sederhana) dan PSU minimum mengikuti PP 12/2021 serta Perda setempat.'],
      steps: [
        `Lahan efektif = ${v.A} × (1 − ${v.psu}%) = ${f(eff, 0)} m²`,
        `Hunian = efektif × (1 − ${v.kom}%) = ${f(res, 0)} m² → ${plainOrDash(n)} kavling @ ${v.kav} m²`,
      ],
    };
  },
  svg(v) {
    // Effective share of the strip, held to the strip so shares beyond 0…100 % cannot overrun it.
    const e = clamp(1 - v.psu / 100, 0, 1);
    const we = 280 * e;
    let s = SV.r(20, 20, 280, 150, 'hl') + SV.r(20, 20, we, 150, 'solid top');
    for (let i = 1; i <= 7; i++) s += SV.l(20 + (i * we) / 8, 20, 20 + (i * we) / 8, 170, 'ln');
    s += SV.l(20, 95, 20 + we, 95, 'thick') + SV.t(20 + 140 * e, 188, 'kavling', 'sm') + SV.t(20 + we + 140 * (1 - e), 100, 'PSU', 'sm');
    return SV.wrap(320, 195, s);
  },
});
