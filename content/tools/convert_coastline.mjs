// Converts the public-domain Natural Earth 1:10m land and country data, as packaged in the npm
// package world-atlas@2.0.2, into the compact text files under content/map that the map renderer
// reads. Run once by hand; the build and the game never need npm:
//   cd /tmp && npm install world-atlas@2.0.2 topojson-client
//   NODE_PATH=/tmp/node_modules node content/tools/convert_coastline.mjs content/map
import { createRequire } from 'module';
import { writeFileSync } from 'fs';
import path from 'path';

const require = createRequire(import.meta.url);
const topojson = require('topojson-client');
const land = require('world-atlas/land-10m.json');
const countries = require('world-atlas/countries-10m.json');

const outDir = process.argv[2] || 'content/map';
// The theatre with a margin: the large map shows about 2.5 W to 16.9 E and 46.5 N to 56.4 N.
const box = { west: -6, east: 20, south: 45, north: 58 };
const tolerance = 0.004;  // degrees, under one pixel of the large map

function clipRing(ring) {
  // Sutherland-Hodgman against the four sides of the box; the ring stays closed and fillable.
  const sides = [
    [(p) => p[0] >= box.west, (a, b) => cut(a, b, 0, box.west)],
    [(p) => p[0] <= box.east, (a, b) => cut(a, b, 0, box.east)],
    [(p) => p[1] >= box.south, (a, b) => cut(a, b, 1, box.south)],
    [(p) => p[1] <= box.north, (a, b) => cut(a, b, 1, box.north)],
  ];
  let pts = ring;
  for (const [inside, intersect] of sides) {
    const out = [];
    for (let i = 0; i < pts.length; i++) {
      const cur = pts[i], prev = pts[(i + pts.length - 1) % pts.length];
      if (inside(cur)) {
        if (!inside(prev)) out.push(intersect(prev, cur));
        out.push(cur);
      } else if (inside(prev)) {
        out.push(intersect(prev, cur));
      }
    }
    pts = out;
    if (pts.length === 0) break;
  }
  return pts;
}

function cut(a, b, axis, value) {
  const t = (value - a[axis]) / (b[axis] - a[axis]);
  return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
}

function simplify(pts, closed) {
  // Douglas-Peucker in degrees.
  if (pts.length < 3) return pts;
  const keep = new Array(pts.length).fill(false);
  keep[0] = keep[pts.length - 1] = true;
  const stack = [[0, pts.length - 1]];
  while (stack.length) {
    const [i, j] = stack.pop();
    let best = -1, bestD = 0;
    for (let k = i + 1; k < j; k++) {
      const d = distToSegment(pts[k], pts[i], pts[j]);
      if (d > bestD) { bestD = d; best = k; }
    }
    if (best >= 0 && bestD > tolerance) {
      keep[best] = true;
      stack.push([i, best], [best, j]);
    }
  }
  return pts.filter((_, k) => keep[k]);
}

function distToSegment(p, a, b) {
  const dx = b[0] - a[0], dy = b[1] - a[1];
  const len2 = dx * dx + dy * dy;
  let t = len2 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2 : 0;
  t = Math.max(0, Math.min(1, t));
  return Math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

function fmt(p) { return p[0].toFixed(3) + ' ' + p[1].toFixed(3); }

function rounded(pts) {
  const out = [];
  for (const p of pts) {
    const q = [Math.round(p[0] * 200) / 200, Math.round(p[1] * 200) / 200];
    const last = out[out.length - 1];
    if (!last || last[0] !== q[0] || last[1] !== q[1]) out.push(q);
  }
  return out;
}

// Land: every outer ring and hole that reaches into the box.
const lines = [
  '# Land of the theatre, from Natural Earth 1:10m (public domain) via world-atlas 2.0.2,',
  '# clipped to 6 W..20 E, 45 N..58 N, simplified to 0.004 degrees and rounded to 0.005 degrees.',
  '# Written by content/tools/convert_coastline.mjs; do not edit by hand.',
  '# Each ring: a line "land N" or "hole N", then N lines "longitude latitude" in degrees.',
];
const landGeo = topojson.feature(land, land.objects.land);
let rings = 0, points = 0;
for (const f of landGeo.features) {
  const polys = f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates;
  for (const poly of polys) {
    poly.forEach((ring, k) => {
      const clipped = rounded(simplify(clipRing(ring.slice(0, -1)), true));
      if (clipped.length < 3) return;
      lines.push(`${k === 0 ? 'land' : 'hole'} ${clipped.length}`);
      for (const p of clipped) lines.push(fmt(p));
      rings++; points += clipped.length;
    });
  }
}
writeFileSync(path.join(outDir, 'coastline.txt'), lines.join('\n') + '\n');
console.log(`coastline: ${rings} rings, ${points} points`);

// Frontiers: only the stretches between countries that were already frontiers before the war
// (the frontiers of 1937 that British maps of the time kept showing). The modern German-Polish
// line is left out; its 1937 course is hand-drawn in borders_1937.txt.
const id = { DEU: '276', NLD: '528', BEL: '056', LUX: '442', FRA: '250', CHE: '756', DNK: '208',
  AUT: '040', CZE: '203', POL: '616', ITA: '380', LIE: '438', SVN: '705', HUN: '348', SVK: '703' };
const known = new Set(Object.values(id));
const border = topojson.mesh(countries, countries.objects.countries, (a, b) => {
  if (a === b) return false;
  if (!known.has(a.id) || !known.has(b.id)) return false;
  const pair = [a.id, b.id].sort().join('-');
  return pair !== [id.DEU, id.POL].sort().join('-');
});
const blines = [
  '# Frontiers of 1937 inside the theatre that follow the same course today, from Natural Earth',
  '# 1:10m (public domain) via world-atlas 2.0.2; written by content/tools/convert_coastline.mjs.',
  '# Each line: "line N", then N lines "longitude latitude" in degrees.',
];
let bcount = 0;
for (const line of border.coordinates) {
  // Keep the parts inside the box, split where a line leaves it.
  let part = [];
  const flush = () => {
    const s = rounded(simplify(part, false));
    if (s.length >= 2) { blines.push(`line ${s.length}`); for (const p of s) blines.push(fmt(p)); bcount++; }
    part = [];
  };
  for (const p of line) {
    if (p[0] >= box.west && p[0] <= box.east && p[1] >= box.south && p[1] <= box.north) part.push(p);
    else flush();
  }
  flush();
}
writeFileSync(path.join(outDir, 'frontiers.txt'), blines.join('\n') + '\n');
console.log(`frontiers: ${bcount} lines`);

// The neutral countries of the theatre, Switzerland and Sweden, whose frontiers have not moved
// since; the map tints them so that a navigator sees where he must not stray.
const nlines = [
  '# Neutral countries of the war inside the theatre (Switzerland, Sweden), from Natural Earth',
  '# 1:10m (public domain) via world-atlas 2.0.2; written by content/tools/convert_coastline.mjs.',
  '# Each ring: a line "neutral N", then N lines "longitude latitude" in degrees.',
];
const neutral = topojson.feature(countries, countries.objects.countries).features
  .filter((f) => f.id === '756' || f.id === '752');
for (const f of neutral) {
  const polys = f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates;
  for (const poly of polys) {
    const clipped = rounded(simplify(clipRing(poly[0].slice(0, -1)), true));
    if (clipped.length < 3) continue;
    nlines.push(`neutral ${clipped.length}`);
    for (const p of clipped) nlines.push(fmt(p));
  }
}
writeFileSync(path.join(outDir, 'neutral.txt'), nlines.join('\n') + '\n');
